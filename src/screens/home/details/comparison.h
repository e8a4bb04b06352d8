#pragma once

#include "client/items/item_ref.h"
#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

/// What that set wears where the item would go; null for nothing, and for what is not worn at all.
ItemRef wornCounterpart(const EmhItem& item, int equipmentSet);

/// A worn item's description in a frame, to stand beside that of another.
Owned<Layer> createBodyEquInfoLayer(const EmhItem& worn);
