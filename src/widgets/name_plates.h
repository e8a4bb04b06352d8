#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/scene/layer.h"

struct EmhItem;
struct Glyph;

// The named blocks of the detail views. None is ever null.
namespace Utility {

/// A plate as wide as the name; a long name slides to and fro on it.
Owned<Sprite> createItemNameBg(std::string_view name);
/// Its pictures: the body and the ends.
/// The frame of an item's icon in its details, for one without a frame of its own.
inline constexpr std::string_view plainItemFrame = "ui_bag/skill-kuang1.png";
inline constexpr std::string_view itemNamePlate = "ui_bag/zi-di2-1.png", itemNamePlateEnd = "ui_bag/zi-di2.png";
/// Hangs a soul's name under its icon.
void createSoulName(Node* icon, int grade, int attribute);
/// The plate's picture.
inline constexpr std::string_view soulNamePlate = "soul/name-di.png";

/// Writes what sort of thing is in a frame beside it, under the name.
void addKindLine(Node& frame, std::string_view kind);
/// The head of an item's details: its framed icon, hanging from the upper left corner, with its name and kind beside
/// it.
Owned<Sprite> createItemInfoIcon(const EmhItem& item);
/// One of an amulet's holes. `bonus` is the percentage that the amulet adds to the glyph.
Owned<Layer> createAmuletLayer(const Glyph& glyph, int bonus);

}  // namespace Utility
