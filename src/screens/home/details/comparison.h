#pragma once

#include <string_view>

#include "client/items/item_ref.h"
#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

/// What that set wears where the item would go; null for nothing, and for what is not worn at all.
ItemRef wornCounterpart(const EmhItem& item, int equipmentSet);

/// The title of that panel, among the localised pictures.
inline constexpr std::string_view wornPanelTitle = "equ.png";
/// A worn item's description in a frame, to stand beside that of another.
Owned<Layer> createBodyEquInfoLayer(const EmhItem& worn);
