// A fighter's nodes.

#include "battle/scene/battle_role.h"

#include <fmt/format.h>

#include "battle/record/clip_paths.h"
#include "battle/timeline/action_ani.h"
#include "core/item_ids.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "platform/engine/render/texture_cache.h"
#include "ui/figure/figure_paths.h"

namespace {

// Each pair is mirrored about x = 480: 200 and 760 add up to 960, and so do 68 and 892, and 348
// and 612.
constexpr PerSide<Point> headPlace{{200, 190}, {760, 190}};
constexpr PerSide<Point> petPlace{{68, 214}, {892, 214}};
constexpr PerSide<Point> totemPlace{{348, 250}, {612, 250}};

constexpr Point shadowPlace{10, -15};
constexpr Point petShadowPlace{0, -20};
constexpr int shadowZ = -10;

/// Of a figure in its holder, and of the action sprites that show it, so that each clip's replace the last one's.
constexpr int figureTag = 0;
/// A shadow that a clip may add to the role head itself.
constexpr int clipShadowTag = 4;
// The side's number is added to it, so that both totems can hang on the battle's root and each be
// found by its own tag.
constexpr int firstTotemTag = 20150825;
constexpr int totemPictureTag = 1;

// The layout clip's nodes carry tags that the script cache gives out by name, so an entry is
// looked up as "<the side's clip name>_<entry>". This finds nothing before that clip has run on
// `root`.
Node* nodeOfScript(const Node& root, Side side, std::string_view entry) {
  const std::string script = fmt::format("{}_{}", clipPath::roleClipName(side), entry);
  return root.childByTag(EmhActionScriptCache::sharedActionScriptCache().getActionScriptTagByName(script));
}

// A null holder gives a null figure, which the callers keep and test for later.
ActionRole* addFigure(Node* holder) { return holder ? holder->addChild(make<ActionRole>(), 0, figureTag) : nullptr; }

// Takes the shadow and any buffs away along with the old sprite, so whatever belongs to the new
// look has to be added after this call.
void empty(Node& figure) {
  figure.setPosition({});
  figure.removeAllChildren();
  figure.stopAllActions();
}

// The figure's own shadow is its child and would rise with it, so its height is taken off again:
// at y = 40 the shadow goes to -15 - 40 = -55, which is still -15 in the holder. A turned figure
// would swing its shadow around, so the shadow is hidden until the rotation is back at 0.
void groundShadow(Node& shadow, const Node& figure) {
  shadow.setY(shadowPlace.y - figure.y());
  shadow.setVisible(figure.rotation() == 0);
}

}  // namespace

EmhBattleRole::EmhBattleRole(Side side, Node& battleRoot, TeamStatus& status)
    : side_(side), status_(status), root_(&battleRoot) {
  buildNodes();
}

void EmhBattleRole::buildNodes() {
  const std::string file = clipPath::getRolePath(side_);
  const ActionAniPtr layout = EmhActionAniCache::sharedActionAniCache().addActionAniWithFile(file);
  if (!layout) return engine::reportMissing("clip", file);
  // Running the clip is what creates the nodes, so the lookups below have to come after it.
  layout->runAnimationBy(*root_);

  roleHead_ = nodeOfScript(*root_, side_, "roleHead");
  petNode_ = nodeOfScript(*root_, side_, "pet");
  values_ = nodeOfScript(*root_, side_, "listValues");
  figure_ = addFigure(roleHead_.get());
  petFigure_ = addFigure(petNode_.get());
}

// The pet and the totem come before the test for a figure, so they are set up even where the
// fighter itself has no node.
void EmhBattleRole::initData(const BattleHero& hero) {
  valueTag_ = 0;
  showPet(hero);
  showTotem(hero.iWizardSkillId);
  if (!figure_) return;

  figure_->look = {.iCoatType = hero.iCoatType,
                   .iCoatId = Utility::getCoatId(hero.iCoatId),
                   .iWeaponId = Utility::getWeaponId(hero.iCoatType, hero.iWeaponId),
                   .iCoatLevel = hero.iCoatLevel,
                   .isCoatEvo = hero.iCoatEvoLevel > 0};
  Utility::loadCoatImages(figure_->look.iCoatType, figure_->look.iCoatId);
  // A figure is created only under a role head, so the test of `figure_` above covers the head
  // too.
  roleHead_->setPosition(headPlace[side_]);
  empty(*figure_);
  shadow_ = figure_->addChild(Sprite::createOrEmpty(Utility::getImagePath("shadow.png")), shadowZ);
  shadow_->setPosition(shadowPlace);
}

void EmhBattleRole::showPet(const BattleHero& hero) {
  // Set before the early return, because `play` builds the paths of the pet's clips from it.
  petType_ = Utility::getPetType(hero.iPetType);
  if (!petFigure_) return;
  petFigure_->look = {.iPetId = Utility::getPetId(hero.iPetId)};
  petNode_->setPosition(petPlace[side_]);
  empty(*petFigure_);
  // By now the last hero's pet is gone, so a hero without one leaves the place empty.
  if (petType_ == noLook) return;

  auto* pet = petFigure_->addChild(ActionSprite::spriteWithActionFile(Utility::getPetWaitActionPath(petType_), false),
                                   0, figureTag);
  pet->changePet(petFigure_->look.iPetId);
  pet->playAni(PlayMode::Loop);

  auto* shadow = petFigure_->addChild(ActionSprite::spriteWithActionFile("pet-shadow.act"), shadowZ);
  shadow->setPosition(petShadowPlace);
  shadow->playAni(PlayMode::Loop);
  petShadow_ = shadow;
}

void EmhBattleRole::showTotem(int totemId) {
  const int tag = firstTotemTag + numberOf(side_);
  // Comes before the test of the id, so that a hero without a totem also clears the last one's.
  root_->removeChildByTag(tag);
  if (totemId <= 0) return;

  auto* totem = root_->addChild(ActionSprite::spriteWithActionFile("ui-tuteng.act"), 0, tag);
  const std::string picture = Utility::getImagePath(fmt::format("wushi/tuten{}.png", totemId));
  auto* carving = totem->childByTag<Sprite>(totemPictureTag);
  // If there is no picture for this id, the carving keeps the one that the action file gave it.
  if (carving && engine::textureCache().exists(picture)) carving->setPicture(picture);
  totem->setPosition(totemPlace[side_]);
  if (side_ == Side::Right) totem->setScaleX(-1);
  totem->playAni(PlayMode::Loop);
}

void EmhBattleRole::clearAllBuffAni() {
  constexpr int firstBuffTag = 1, lastBuffTag = 26, buff16BackTag = -16, buff19BackTag = -19;
  if (!figure_) return;
  for (Node* child : figure_->children()) {
    const int tag = child->tag();
    // Tag 0, the figure's own sprite, lies outside the range and stays; 1, 26, -16 and -19 go.
    const bool isBuff = (tag >= firstBuffTag && tag <= lastBuffTag) || tag == buff16BackTag || tag == buff19BackTag;
    if (isBuff) child->removeFromParent();
  }
}

void EmhBattleRole::updateShadows() {
  if (petShadow_) petShadow_->setY(petShadowPlace.y - petFigure_->y());
  if (!figure_) return;
  if (shadow_) groundShadow(*shadow_, *figure_);
  if (Node* own = roleHead_->childByTag(clipShadowTag); own && own->visible()) groundShadow(*own, *figure_);
  // The numbers' node is a child of the root, so the figure's place is converted to the root's
  // space. Only x is taken over, which keeps the numbers at their height while the figure jumps.
  if (values_) values_->setX(Utility::getPositionInDesNode(root_.get(), figure_.get()).x);
}

// The nodes are tested one by one, since the target may not be set yet and either side may lack a
// pet node. With `attacking`, the own head at 7 covers the other side's at 5, and the pets lie
// behind both at 4 and 3.
void EmhBattleRole::restack(Stacking order) {
  if (roleHead_) roleHead_->setZ(order.ownHead);
  if (petNode_) petNode_->setZ(order.ownPet);
  if (target_ && target_->roleHead_) target_->roleHead_->setZ(order.otherHead);
  if (target_ && target_->petNode_) target_->petNode_->setZ(order.otherPet);
}
