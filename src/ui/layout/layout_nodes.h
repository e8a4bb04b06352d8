#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/resource/plist.h"

namespace layout {

/// The bare node of a layout entry, from the properties that making it needs; null when the entry yields none.
Owned<Node> createNode(std::string_view type, const engine::Plist& properties);

/// The colour and the opacity of "color", when that is given.
void applyColor(Node& node, const engine::Plist& properties);

}  // namespace layout
