#pragma once

#include "core/engine_names.h"
#include "ui/layout/layout_form.h"

namespace layout {

/// The bare node of a layout entry, from the properties that making it needs; null when the entry yields none.
Owned<Node> createNode(const Form& form);

/// The colour and the opacity of "color", when that is given.
void applyColor(Node& node, const Form& form);

}  // namespace layout
