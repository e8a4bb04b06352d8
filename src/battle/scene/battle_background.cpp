/*
 * Puts a battle background on the screen, adds its moving decorations and names the files they
 * need. createBattleBg first removes what the previous background left, then builds the layout and
 * has decorate dress it by id, so layout_ is set before any decoration looks up a node. Things
 * added beside the layout are remembered in additions_, because they are children of the screen
 * and wouldn't go with the layout; things added inside it need no record. The cases in preload and
 * decorate belong together: an effect added to one has to be added to the other.
 */
#include "battle/scene/battle_background.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "core/checked.h"
#include "core/random.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/particles.h"
#include "ui/action/action_call_fun.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/part_actions.h"
#include "ui/router/route_table.h"

namespace {

/// The two layers of flakes that fall on the snow.
constexpr std::array<std::string_view, 2> snowFiles{"particle/UI-texiao/xue-1.plist", "particle/UI-texiao/xue-2.plist"};

/// Over the fighters, and under the top bar.
constexpr int overlayZ = 98;

Size screenSize() { return Utility::getScreenSize(); }

// The carnival background borrows the screen of its own route. If that route is missing or builds
// nothing, the common battle layout takes its place.
Owned<UILayer> makeLayout(int id) {
  if (id == battleBg::coast) return UILayer::layerWithMapFile(routeTable().layoutOf(LayoutId::CoastBattleBackground));
  const PopupRoute* park = id == battleBg::carnival ? routeTable().find(LayerId::Carnival) : nullptr;
  if (auto screen = park ? park->build({}, nullptr) : nullptr) return screen;
  return UILayer::layerWithMapFile(routeTable().layoutOf(LayoutId::BattleBackground));
}

Point worldPointOf(const Node& node, Point fraction) { return node.toWorld(node.size().at(fraction)); }

// A node's position is given in its parent's space, so the parent has to convert it.
float worldX(const Node& node) { return node.parent()->toWorld(node.position()).x; }

void setWorldX(Node& node, float x) { node.setX(node.parent()->toLocal({x, 0}).x); }

float scaledWidth(const Node& node) { return node.width() * node.scaleX(); }

// The node's width is counted without its scale: a node 400 wide stretched to 800 gets a scale of
// 2, whatever its scale was before.
void stretchAcross(Node& node, float width) { node.setScaleX(safeRatio(width, node.width())); }

void stretchUp(Node& node, float height) { node.setScaleY(safeRatio(height, node.height())); }

/// An action sprite at the place and in the order of a layout's node, not yet playing.
ActionSprite* addAtPlaceOf(const Node& marker, std::string_view file) {
  ActionSprite* sprite = marker.parent()->addChild(ActionSprite::spriteWithActionFile(file), marker.z());
  sprite->setPosition(marker.position());
  return sprite;
}

// The marker is hidden, not removed, so it can still be found by name and keeps its place.
ActionSprite* replaceByLoop(Node& marker, std::string_view file, bool mirrored = false) {
  marker.setVisible(false);
  ActionSprite* sprite = addAtPlaceOf(marker, file);
  if (mirrored) sprite->setScaleX(-1);
  sprite->playAni(PlayMode::Loop);
  return sprite;
}

// The speed is in units per second, and its sign gives the direction: negative moves left.
Action getMoveAction(int speed) { return act::forever(act::moveBy(1, {static_cast<float>(speed), 0})); }

}  // namespace

void BattleBackground::createBattleBg(int id) {
  // The list is emptied before the removals start, ready for the new background's additions. A
  // handle may be empty because its node has already gone, hence the test.
  for (const Handle<Node>& node : std::exchange(additions_, {})) {
    if (node) node->removeFromParent();
  }
  layout_ = addBeside(makeLayout(id), 0);
  layout_->setTag(InvertibleBackground::markerTag);
  layout_->setSwallowTouches(false);
  layout_->setPosition({});
  decorate(id);
}

void BattleBackground::battleBgOpposition(float seconds) {
  // A background has one picture or the other, or neither: "fight_bg12.map" is made of its decorations alone.
  for (std::string_view name : {"main_bg", "bg1"}) {
    // There may be no layout yet, as this can be called before the first background is made.
    Node* picture = layout_ ? layout_->find(name) : nullptr;
    if (!picture) continue;
    ActionCallFun::oppositionTextureCallFun(*picture);
    // The picture runs its own way back, so the delayed step can't outlive it.
    picture->runAction(act::sequence(act::delay(seconds), act::callWithNode(ActionCallFun::normalTextureCallFun)));
  }
}

void BattleBackground::preload(PreloadList& list, int id) {
  std::vector<std::string_view> effects;
  switch (id) {
    case battleBg::torches: effects = {"bg2.act"}; break;
    case battleBg::arena: effects = {"bg3.act"}; break;
    case battleBg::volcano: effects = {"bg4.act"}; break;
    case battleBg::forest:
      list.addLayout(routeTable().layoutOf(LayoutId::ForestBattleOverlay));
      effects = {"bg6.act"};
      break;
    case battleBg::swamp: effects = {"bg8.act"}; break;
    case battleBg::snow:
      // The flakes are particles, so their pictures are listed instead of an action file.
      for (std::string_view file : snowFiles) list.addFiles({Particles::pictureFile(file)});
      break;
    case battleBg::tournament:
      effects = {"swdh-haimianyidong.act", "swdh-sky.act", "swdh-gz0.act", "swdh-dengguang1.act"};
      break;
    case battleBg::leagueWar: effects = {"ui-yinquan3.act"}; break;
    case battleBg::tomb:
      list.addLayout(routeTable().layoutOf(LayoutId::TombBattleOverlay));
      effects = {"bg12-shou.act", "bg12-shou2.act", "fight14_wave.act"};
      break;
    default: break;
  }
  for (const std::string_view effect : effects) list.addActionFile(effect);
}

void BattleBackground::decorate(int id) {
  UILayer& layout = *layout_;
  switch (id) {
    case battleBg::torches:
      replaceByLoop(*layout.node("fire_0"), "bg2.act");
      replaceByLoop(*layout.node("fire_1"), "bg2.act", true);
      break;
    case battleBg::arena: return decorateArena();
    case battleBg::volcano: addLoop("bg4.act", screenSize().at(anchor::top)); break;
    case battleBg::tower: return decorateTower();
    case battleBg::forest:
      addOverlay(routeTable().layoutOf(LayoutId::ForestBattleOverlay));
      // The effect is pinned to the corner of the picture and not of the screen, so it fits the
      // scenery wherever the layout puts that picture.
      addLoop("bg6.act", worldPointOf(*layout.node("main_bg"), anchor::topLeft));
      break;
    case battleBg::swamp:
      addLoop("bg8.act", worldPointOf(*layout.node("main_bg"), anchor::topLeft));
      // Four nodes, "yanwu1_0" to "yanwu1_3", move right at 100 to 120 units per second, each with
      // its own random speed.
      drift(layout, {"yanwu1_", 4, 100, 120});
      drift(layout, {"yanwu2_", 3, 180, 200});
      break;
    case battleBg::snow: return addSnow();
    case battleBg::tournament: return decorateTournament();
    case battleBg::leagueWar:
      stretchAcross(*layout.node("layer_bg"), screenSize().width);
      addLoop("ui-yinquan3.act", worldPointOf(*layout.node("layer_spring"), anchor::centre));
      break;
    case battleBg::serverTournament: return stretchAcross(*layout.node("layer_bg"), screenSize().width);
    case battleBg::tomb: return decorateTomb();
    case battleBg::coast:
      // The slowest and fastest speeds are equal, so the waves keep their distances, which is what
      // lets a wave rejoin behind the last one without overlap or gap.
      drift(layout, {"wave1_", 3, -35, -35}, Return::BehindItsRow);
      drift(layout, {"wave2_", 3, -15, -15}, Return::BehindItsRow);
      break;
    default: break;
  }
}

void BattleBackground::decorateArena() {
  constexpr Color4 skyColor{71, 215, 238, 255};
  addLoop("bg3.act", {-5, screenSize().height}, -1);
  // The sky is a child of the screen at -2, under the layout at 0. The -1 of the loop above counts
  // among the layout's own children.
  addBeside(ColorLayer::create(skyColor), -2)->setPosition(screen_.toLocal({}));
}

void BattleBackground::decorateTower() {
  constexpr float lightWidening = 4, lightStep = 3;
  for (std::string_view name : {"bg_0", "bg_1"}) {
    // Each of the two pictures covers half the screen's width.
    stretchAcross(*layout_->node(name), screenSize().width / 2);
    stretchUp(*layout_->node(name), screenSize().height);
  }
  Node* left = layout_->node("light0");
  Node* right = layout_->node("light1");
  for (Node* light : {left, right}) {
    light->setScaleX(lightWidening);
    stretchUp(*light, screenSize().height);
  }
  // The lights are captured as plain pointers. That holds because they are nodes of the same
  // layout that runs this step. They move 3 units per frame, not per second, so their pace follows
  // the frame rate.
  layout_->everyFrame("lights", [left, right] {
    left->setX(left->x() - lightStep);
    right->setX(right->x() + lightStep);
    // Only the right light is tested, since the left one mirrors its steps. Once it passes the
    // edge, both start again from the middle.
    if (worldX(*right) <= screenSize().width) return;
    for (Node* light : {left, right}) setWorldX(*light, screenSize().width / 2);
  });
}

void BattleBackground::decorateTournament() {
  constexpr Size skySize{800, 320};
  constexpr float seaDrop = 200, cloudInterval = 3.2f;
  constexpr int cloudCount = 3;

  Node& sky = *layout_->node("layer_sky");
  stretchAcross(sky, skySize.width);
  stretchUp(sky, skySize.height);
  ActionSprite* sea = replaceByLoop(*layout_->node("layer_sea"), "swdh-haimianyidong.act");
  sea->setY(sea->y() - seaDrop);

  for (int index = 0; index < cloudCount; ++index) {
    // The clouds are added to the sky's parent, so the stretching of the sky doesn't distort them.
    ActionSprite* cloud = addAtPlaceOf(sky, "swdh-sky.act");
    if (index == 1) cloud->setScaleX(-1);
    // The starts are staggered at 0, 3.2 and 6.4, so the three clouds don't lie on top of each
    // other.
    cloud->playAniDelay(cloudInterval * static_cast<float>(index), PlayMode::Loop, true);
  }
  replaceByLoop(*layout_->node("layer_left_audience"), "swdh-gz0.act", true);
  replaceByLoop(*layout_->node("layer_right_audience"), "swdh-gz0.act");
  replaceByLoop(*layout_->node("layer_left_light"), "swdh-dengguang1.act", true);
  replaceByLoop(*layout_->node("layer_right_light"), "swdh-dengguang1.act");
}

void BattleBackground::decorateTomb() {
  // This row drifts in the overlay, in front of the fighters; the other rows belong to the layout
  // behind them.
  drift(*addOverlay(routeTable().layoutOf(LayoutId::TombBattleOverlay)), {"cloud0_", 2, -70, -70});
  drift(*layout_, {"cloud2_", 2, -10, -10});
  drift(*layout_, {"cloud1_", 2, -35, -35});
  drift(*layout_, {"wave1_", 3, -35, -35});
  drift(*layout_, {"wave2_", 3, -15, -15});

  // Only some backgrounds wave hands, as many as they like, numbered from 0.
  for (int index = 0; Node* marker = layout_->find(fmt::format("hand{}", index)); ++index) {
    marker->setVisible(false);
    ActionSprite* hand = addAtPlaceOf(*marker, index % 2 == 0 ? "bg12-shou.act" : "bg12-shou2.act");
    // addAtPlaceOf takes over only the place and the order, so the marker's scale, which may
    // mirror the hand, is copied here.
    hand->setScale(marker->scaleX(), marker->scaleY());
    // A random delay keeps the hands from waving in step.
    hand->playAniDelay(Utility::getRandom(1), PlayMode::Loop, false);
  }
  replaceByLoop(*layout_->node("wave"), "fight14_wave.act");
}

void BattleBackground::addSnow() {
  for (std::string_view file : snowFiles) {
    addBeside(Particles::create(file), overlayZ)->setPosition(screen_.toLocal(screenSize().at(anchor::topLeft)));
  }
}

template <class T>
T* BattleBackground::addBeside(Owned<T> node, int z) {
  // Must come before the move below, after which the pointer is no longer there to record.
  additions_.emplace_back(node.get());
  return screen_.addChild(std::move(node), z);
}

UILayer* BattleBackground::addOverlay(std::string_view layoutFile) {
  UILayer* overlay = addBeside(UILayer::layerWithMapFile(layoutFile), overlayZ);
  // The overlay lies above the fighters, so it has to let touches through to what is below.
  overlay->setSwallowTouches(false);
  overlay->setPosition({});
  return overlay;
}

void BattleBackground::addLoop(std::string_view file, Point world, int z) {
  // A child of the layout, so it is removed together with it and isn't recorded in additions_.
  ActionSprite* sprite = layout_->addChild(ActionSprite::spriteWithActionFile(file), z);
  sprite->setPosition(layout_->toLocal(world));
  sprite->playAni(PlayMode::Loop);
}

void BattleBackground::drift(UILayer& layout, const DriftingRow& row, Return comesBack) {
  const auto start = [row](Node& node) {
    // The old endless move has to stop first, or the new one would add to it and the node would
    // speed up with each return.
    node.stopAllActions();
    node.runAction(getMoveAction(Utility::getIntRandom(row.slowest, row.fastest)));
  };
  std::vector<Node*> nodes;
  for (int index = 0; index < row.count; ++index) {
    // The layout must hold every node from 0 to count - 1 under this prefix.
    nodes.push_back(layout.node(fmt::format("{}{}", row.prefix, index)));
    start(*nodes.back());
  }

  // The prefix also names the step, so rows that share a layout need different prefixes. The
  // direction is read from the slowest speed alone, so both speeds must have the same sign.
  layout.everyFrame(row.prefix, [nodes, start, comesBack, toTheRight = row.slowest > 0] {
    for (Node* node : nodes) {
      // Nodes still on their way are skipped: a row moving right is done past the screen's width,
      // one moving left below 0.
      if (toTheRight ? worldX(*node) <= screenSize().width : worldX(*node) >= 0) continue;
      if (comesBack == Return::BehindItsRow) {
        // Goes one own width past the rightmost node and keeps its running move. With nodes at -1,
        // 399 and 799, each 400 wide, the first lands at 1199. Taking the largest x suits rows
        // that move left.
        node->setX(std::ranges::max(nodes, {}, &Node::x)->x() + scaledWidth(*node));
      } else {
        // Enters again from the opposite side, one width outside the screen, so it doesn't pop
        // into view. On a screen 800 wide, a node 200 wide restarts at -200 when moving right and
        // at 1000 when moving left, with a newly drawn speed.
        setWorldX(*node, toTheRight ? -scaledWidth(*node) : screenSize().width + scaledWidth(*node));
        start(*node);
      }
    }
  });
}
