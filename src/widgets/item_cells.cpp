/*
 * Builds the contents of bag cells from layers: a quality frame at the back, then the icon, then
 * covers and marks. Marks are placed by the size of the node they hang on, so they wait until that
 * node's picture is in. The bag cell is emptied as a whole, while the amulet and glyph cells
 * remove only their own tagged children. The preload functions repeat the choices of the drawing
 * code and have to change with it.
 */
#include "widgets/item_cells.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "client/amulet/amulet.h"
#include "client/bag/worn.h"
#include "client/items/item.h"
#include "client/player/player_queries.h"
#include "core/node_geometry.h"
#include "widgets/icons.h"
#include "widgets/item_pictures.h"
#include "widgets/pieces.h"

namespace Utility {
namespace {

// These continue from `cellIconTag`, which is 1; the three must differ, since an amulet's cell
// removes its parts by tag.
constexpr int frameTag = 2, upgradeTag = 3;
constexpr int frameZ = 0, iconZ = 1;
/// How far the marks stick out of a cell.
constexpr float overhang = 3;

constexpr std::string_view coverPicture = "ui_bag/mask.png";

Owned<Sprite> upgradeBadge(int level) { return piece::badge(fmt::format("+{}", level)); }

template <class T>
T* addAt(Node& cell, Owned<T> child, Point at, int z, int tag = Node::noTag) {
  // `at` is a fraction of the cell, so (0.5, 0.5) is its middle. The cell's size is read now and
  // must be known by this call.
  if (child) child->setPosition(cell.size().at(at));
  return cell.addChild(std::move(child), z, tag);
}

/// Nothing that is a prop can be worn, so all props are covered.
bool isCovered(const EmhItem& item, int set) {
  if (item.iKind == ItemKind::Prop) return true;
  // A level that is too low covers an item of any kind. Beyond that, only weapons can be covered,
  // when the coat they suit is not worn in the given set.
  if (getCurLevel() < item.requiredLevel()) return true;
  const auto* equipment = dynamic_cast<const EmhEquipment*>(&item);
  return equipment && equipment->iType == EmhEquipment::weaponType && !isSuitCoatInBody(*equipment, set);
}

int shownUpgrade(const EmhItem& item) {
  const bool evolves = item.iKind == ItemKind::Pet || item.iKind == ItemKind::Coat;
  // An evolved pet or coat shows its evolve level in place of its upgrade level; with an evolve
  // level of 0 it falls back to the latter.
  return evolves && item.isEvolve && item.iEvolveLevel >= 1 ? item.iEvolveLevel : item.iUpLevel;
}

/// Stretches the badge, and not its text, until the text fits.
Owned<Sprite> widened(Owned<Sprite> badge) {
  constexpr float margins = 10;
  // Relies on the caption being the badge's first child.
  Node* caption = badge->children().front();
  const float stretch = safeRatio(caption->width() + margins, badge->width());
  if (stretch > 1) {
    // The caption inherits the badge's scale, so it gets the inverse. A badge 20 wide with a
    // caption of 30 is stretched by (30 + 10) / 20 = 2, and the caption set to 0.5.
    badge->setScaleX(stretch);
    caption->setScaleX(1 / stretch);
  }
  return badge;
}

void addMarks(Node& target, const EmhItem& item) {
  if (item.iKind == ItemKind::Equipment) {
    piece::put(target, piece::badge(fmt::format("lv{}", item.requiredLevel())), anchor::bottomLeft, {0, -overhang},
               iconZ);
  }
  const float right = target.width() + overhang;
  // The count and the upgrade exclude each other: a stack of props shows its count, while a single
  // prop goes on to the upgrade test.
  if (item.iKind == ItemKind::Prop && item.iNum >= 2) {
    piece::put(target, widened(piece::badge(std::to_string(item.iNum))), anchor::bottomRight, {right, -overhang},
               iconZ);
  } else if (const int upgrade = shownUpgrade(item); upgrade >= 1) {
    piece::put(target, widened(upgradeBadge(upgrade)), anchor::topRight, {right, target.height() + overhang}, iconZ);
  }
}

}  // namespace

void createItemIconInBag(Node* cell, const ItemRef& item, const BagCellLook& look) {
  if (!cell) return;
  cell->removeAllChildren();
  if (!item) return;

  Node* icon = addAt(*cell, getIconSprite(*item), anchor::centre, iconZ, cellIconTag);
  if (look.showState) {
    addAt(*cell, piece::pictureIfAny(qualityFrame(*item)), anchor::centre, frameZ);
    // The cover and the cross share the icon's z and are added after it, an order to keep.
    if (isCovered(*item, look.setIndex)) addAt(*cell, piece::image(coverPicture), anchor::centre, iconZ);
  }
  if (!look.usable) addAt(*cell, piece::image(unusableMark), anchor::centre, iconZ);
  // With the state shown, marks are placed by the cell's edges, otherwise by the icon's own.
  // Without the state, an icon that has no picture gets no marks. The callback keeps its own item
  // reference, as it may run after this call has ended.
  if (Node* marked = look.showState ? cell : icon; marked && look.showMarks) {
    piece::whenIn(*marked, [item](Node& target) { addMarks(target, *item); });
  }
}

void createAmuletIconBag(Node* cell, const Amulet* amulet, int level, Point at) {
  if (!cell) return;
  // Other children of the cell, such as a background, are left in place. This precedes the null
  // test so that a null amulet clears the cell.
  for (const int tag : {cellIconTag, frameTag, upgradeTag}) cell->removeChildByTag(tag);
  auto icon = amulet ? createAmuletIcon(*amulet) : nullptr;
  if (!icon) return;
  addAt(*cell, piece::pictureIfAny(amuletFrame(amulet->qua)), anchor::centre, frameZ, frameTag);
  addAt(*cell, std::move(icon), at, iconZ, cellIconTag);
  // The badge hangs on the cell and not on the icon, hence its removal by tag above.
  createUpgradeLevel(cell, level == -1 ? amulet->lv : level);
}

void createGlyphIconBag(Node* cell, const Glyph* glyph, Point at) {
  if (!cell) return;
  // The level hangs on the icon here and goes with it, so one tag is enough.
  cell->removeChildByTag(cellIconTag);
  if (glyph) createUpgradeLevel(addAt(*cell, createGlyphIcon(*glyph), at, iconZ, cellIconTag), glyph->lv);
}

void preloadItemIconInBag(PreloadList& list, const EmhItem& item, int setIndex) {
  // Must ask for the same picture as `getIconSprite`, upgrade level as variant included, or the
  // wrong file is read ahead. `unusableMark` is not listed, as the usual look does not draw it.
  list.addFiles({itemPicture(item.iKind, item.iconId(), item.iUpLevel), qualityFrame(item)});
  if (isCovered(item, setIndex)) list.addImages({std::string(coverPicture)});
  list.addImages({std::string(piece::badgePicture)});
}

bool whenCellPicturesRead(const std::vector<ItemRef>& items, int setIndex, std::function<void()> draw) {
  PreloadList pictures;
  for (const ItemRef& item : items) {
    if (item) preloadItemIconInBag(pictures, *item, setIndex);
  }
  return whenPicturesRead(pictures.imageFiles(), std::move(draw));
}

std::string itemShadowFile(int slot) { return fmt::format("images/ui_bag/icon{}.png", slot); }

void createItemShadow(Node* cell, int slot) { addChildInCenterPos(cell, piece::pictureIfAny(itemShadowFile(slot))); }

void createUpgradeLevel(Node* node, int level) {
  if (!node || level < 1) return;
  node->removeChildByTag(upgradeTag);
  piece::whenIn(*node, [level](Node& target) {
    addAt(target, upgradeBadge(level), anchor::topRight, iconZ, upgradeTag)->setAnchor(anchor::topRight);
  });
}

// Adds without tags and removes nothing, so a second call on the same node draws over the first.
// Use it on a fresh icon, and `createUpgradeLevel` where the level changes.
void refreshItemIconWithUpgradeNum(Node* node, int level, int count, Point offset) {
  if (!node) return;
  piece::whenIn(*node, [level, count, offset](Node& target) {
    const Size size = target.size();
    if (count >= 2) {
      piece::put(target, piece::countDigits(std::to_string(count)), anchor::top, size.at(anchor::bottom));
    }
    if (level >= 1) {
      piece::put(target, upgradeBadge(level), anchor::topRight, size.at(anchor::topRight) + offset, iconZ);
    }
  });
}

void createSoulLevel(Node* node, int level, int placement) {
  // Both places lie on the top edge, the second a fifth of the width from the left.
  static constexpr std::array places{anchor::top, Point{0.2f, 1}};
  if (!node) return;
  Sprite* plate = addAt(*node, piece::image(soulLevelPlate), valueAt(places, placement), 0);
  addAt(*plate, piece::text(fmt::format("lv: {}", level), 16, engine::color::black), anchor::centre, 1);
}

}  // namespace Utility
