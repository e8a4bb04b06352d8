#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/items/item_ref.h"
#include "core/engine_names.h"
#include "ui/router/preload_list.h"

struct Amulet;
struct Glyph;

/// The tag of the icon in a cell.
inline constexpr int cellIconTag = 1;
/// What crosses out a cell that is not usable.
inline constexpr std::string_view unusableMark = "ui_bag/cannot_use.png";
/// What a soul's level is written on.
inline constexpr std::string_view soulLevelPlate = "ui_bag/lv-di.png";

struct BagCellLook {
  /// The quality frame, and a cover over what the player can't wear.
  bool showState = true;
  /// When not, the cell is crossed out.
  bool usable = true;
  /// The level, the upgrade and the count.
  bool showMarks = true;
  /// The equipment set whose coat decides which weapons suit.
  int setIndex = 0;
};

// Filling and decorating the cells of bags and shops. A null node is left alone.
namespace Utility {

/// Takes the place of all the cell's children. A null item only empties it.
void createItemIconInBag(Node* cell, const ItemRef& item, const BagCellLook& look = {});
/// What that draws for the item with the usual look, for a screen's route to read ahead.
void preloadItemIconInBag(PreloadList& list, const EmhItem& item, int setIndex);
/// Runs `draw` once what those cells show of the items can be drawn without a read on the main thread: at once, and
/// answers true, when every picture is held or its size known, else once a decoder thread has read the rest, in a later
/// frame. Null items are passed over. Tie `draw` to its owner.
bool whenCellPicturesRead(const std::vector<ItemRef>& items, int setIndex, std::function<void()> draw);
/// The picture of an empty worn slot of that type.
std::string itemShadowFile(int slot);
/// These replace what they showed before; null only takes that away. A `level` of -1 is the amulet's own.
void createAmuletIconBag(Node* cell, const Amulet* amulet, int level = -1, Point at = anchor::centre);
void createGlyphIconBag(Node* cell, const Glyph* glyph, Point at = anchor::centre);
/// The outline of what belongs in an empty equipment slot.
void createItemShadow(Node* cell, int slot);

/// "+level" in the upper right corner, in place of an earlier one. Nothing below level 1.
void createUpgradeLevel(Node* node, int level);
/// Adds a count of 2 or more under the node, and "+level" moved by `offset`.
void refreshItemIconWithUpgradeNum(Node* node, int level, int count, Point offset = {});
/// Placement 0 is the middle of the top edge, and 1 is further left.
void createSoulLevel(Node* node, int level, int placement);

}  // namespace Utility
