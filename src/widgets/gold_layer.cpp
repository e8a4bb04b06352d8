/*
 * Fills the currency bar from the player's figures, at the start and again at each
 * `refreshRoleInfo` event. The extra slot has two modes: a prop's picture goes into the layout's
 * own sprite, any other picture into a bearer node beside it. Whether that sprite is visible tells
 * the modes apart, so the slot's picture has to be set before its count.
 */
#include "widgets/gold_layer.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/player/wallet.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/sprite_looks.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scene.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

void GoldLayer::preload(PreloadList& list) { list.addLayout(routeTable().layoutOf(LayoutId::GoldBar)); }

bool GoldLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::GoldBar))) return false;
  setSwallowTouches(false);
  setVisible("refine_bg", false);
  setOtherIcon(noOtherIcon);
  listen(event::refreshRoleInfo, &GoldLayer::refresh);
  refresh();
  return true;
}

void GoldLayer::initLayer(bool showRefine) {
  showRefine_ = showRefine;
  refresh();
}

// The stones' plate is hidden in `init` and turned on here once `showRefine_` is set.
void GoldLayer::refresh() {
  setText("golds", Utility::getCurGlod());
  setText("diamonds", Utility::getCurDia());
  if (showRefine_) {
    setVisible("refine_bg", true);
    setText("lab_refine", client().getMyIntVar(var::refine));
  }
}

void GoldLayer::setOtherIcon(int itemId) {
  constexpr int idsPerKind = 10000;
  setVisible("other_bg", itemId != noOtherIcon);
  // Only the plate is hidden here; what the slot last held stays in it.
  if (itemId == noOtherIcon) return;

  // Undoes what `refreshOtherIcon` left: its pictures go, and the sprite it hid is shown again.
  node("other_icon_bear")->removeAllChildren();
  auto* icon = node<Sprite>("other_icon");
  setVisible(icon, true);
  // The file is numbered by the id's last four digits: 20035 gives `item_icon_35.png`.
  Utility::resetSpriteTexture(icon, fmt::format("others/itemIcon/item_icon_{}.png", itemId % idsPerKind));
}

void GoldLayer::refreshOtherIcon(Owned<Node> icon) {
  constexpr float overhang = 8;
  if (!icon) return;
  setVisible("other_icon", false);

  Node* bearer = node("other_icon_bear");
  bearer->removeAllChildren();
  Utility::addChildInCenterPos(bearer, piece::image("public/ka-di.png"));
  icon->setAnchor(anchor::centre);
  Node* shown = Utility::addChildInCenterPos(bearer, std::move(icon));
  // The scale needs the picture's real height, so it waits for the picture. With a bearer 40 high,
  // a picture of 96 gets 48 / 96 = 0.5. One without height is not scaled, which avoids a division
  // by zero.
  piece::whenIn(*shown, [tall = bearer->height() + overhang](Node& in) {
    if (in.height() > 0) in.setScale(tall / in.height());
  });
  setVisible("other_bg", true);
}

void GoldLayer::refreshOtherCount(int count) {
  constexpr int countTag = 100;
  constexpr float gap = 8;
  Node* icon = node("other_icon");

  const std::string digits = std::to_string(count);
  if (icon->visible()) {
    Utility::refreshNodeWithString(icon, digits, 0, engine::color::white, piece::textSize);
    return;
  }
  Node* bearer = node("other_icon_bear");
  // The tag lets a new count replace the old one and leave the picture alone. `refreshOtherIcon`
  // clears the bearer, count included, so the count must be given again after it.
  bearer->removeChildByTag(countTag);
  piece::put(*bearer, piece::text(digits), anchor::left, {bearer->width() + gap, bearer->height() / 2})
      ->setTag(countTag);
}

GoldLayer* Utility::createGoldLayer(Node* screen, Point offset, bool showRefine) {
  constexpr int zOnScreen = 10, zOnScene = 100;
  auto bar = createScreen<GoldLayer>();
  if (!bar) return nullptr;
  bar->initLayer(showRefine);

  const Point corner{0, bar->height()};
  if (screen) {
    bar->setPosition(screen->toLocal({}) + corner + offset);
    return screen->addChild(std::move(bar), zOnScreen, GoldLayer::tagOnScreen);
  }
  // Without a screen, `offset` plays no part. The bar is dropped and null answered when no scene
  // is running.
  bar->setPosition(corner);
  Scene* scene = engine::director().runningScene();
  return scene ? scene->addChild(std::move(bar), zOnScene) : nullptr;
}
