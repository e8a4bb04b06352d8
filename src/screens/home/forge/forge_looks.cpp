/*
 * Holds the drawing that the forge's tabs and pop-ups share, so that effects, stock counts and gem
 * icons look the same on each of them.
 */
#include "screens/home/forge/forge_looks.h"

#include <utility>

#include "core/node_geometry.h"
#include "ui/figure/action_sprite.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/item_cells.h"
#include "widgets/pieces.h"

namespace forgeLook {
namespace {

/// Over a cell's icon and its marks.
constexpr int effectZ = 2;

// The effect is added on top of what the target already holds. `playSparks` empties its holder
// beforehand, while `playSuccess` leaves the cell's icon in place beneath the effect.
void playOnce(Node& target, std::string_view file, float scale) {
  ActionSprite* effect = Utility::addChildInCenterPos(&target, ActionSprite::spriteWithActionFile(file));
  effect->setZ(effectZ);
  effect->setScale(scale);
  effect->playAni(PlayMode::OnceThenHide);
}

}  // namespace

void playSuccess(Node& target, float scale) { playOnce(target, successEffect, scale); }

void playSparks(Node& holder) {
  holder.removeAllChildren();
  playOnce(holder, sparksEffect, 1);
}

void writeBeside(Node& node, std::string_view text, float gap) {
  Utility::refreshNodeWithString(&node, text, gap, engine::color::white, piece::textSize);
}

// The count is written first because `writeBeside` replaces the node's children, and an icon added
// earlier would be lost. A null icon skips the scaling, and the count still shows.
Sprite* showStock(Node& holder, int count, Owned<Sprite> icon, float iconScale, float countGap) {
  holder.setVisible(true);
  writeBeside(holder, std::to_string(count), countGap);
  if (icon) icon->setScale(iconScale);
  return Utility::addChildByAnchorPos(&holder, std::move(icon), {0.1f, 0.5f});
}

// The caller owns the icon until it hands it to a parent node.
Owned<Sprite> gemIcon(int id, int level) {
  constexpr Point overhang{3, 3};
  auto icon = Utility::createItemIcon(ItemKind::Prop, id, level);
  Utility::refreshItemIconWithUpgradeNum(icon.get(), level, 0, overhang);
  return icon;
}

}  // namespace forgeLook
