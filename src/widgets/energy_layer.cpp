/*
 * Shows the player's energy on a small plate and rewrites it when the role's data is refreshed.
 * `createEnergyLayer` builds the layer and puts it at the window's upper left corner.
 */
#include "widgets/energy_layer.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/wallet.h"
#include "client/session/session.h"
#include "core/constants/events/session.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scene.h"
#include "ui/prompt/frames.h"
#include "widgets/badges.h"
#include "widgets/item_pictures.h"
#include "widgets/pieces.h"

bool EnergyLayer::init() {
  setSize({190, 72});
  Layer* plate = addChild(Utility::createBg(size(), false));
  // The layer stands on the window's top edge, so the plate is moved down by its height of 72 to
  // be in view.
  plate->setY(-height());
  icon_ =
      piece::put(*plate, Sprite::createOrEmpty(rewardPicture(RewardType::Energy)), anchor::left, {16, height() / 2});
  // Read once, when the layer is built: a later change of the setting does not add or remove the
  // tap.
  if (client().session.chargeEnabled) addTouchRect(plate).setCallFunc(Utility::buyEnergy);

  setSwallowTouches(false);
  listenToTouches(touchPriority_);
  listen(event::refreshRoleInfo, &EnergyLayer::refresh);
  refresh();
  return true;
}

void EnergyLayer::refresh() {
  const std::string amount = fmt::format("{}/{}", Utility::getCurEnergy(), energyCeiling);
  // The amount is the icon's child, and each refresh replaces it.
  Utility::refreshNodeWithString(icon_, amount, 5, engine::color::white, piece::textSize);
}

EnergyLayer* Utility::createEnergyLayer(Node* screen, int touchPriority) {
  constexpr int z = 100;
  if (!screen) screen = engine::director().runningScene();
  if (!screen) return nullptr;
  // The corner is turned into the screen's own coordinates, so the layer lands there even on a
  // node that is itself moved.
  return piece::put(*screen, createScreen<EnergyLayer>(touchPriority), anchor::bottomLeft,
                    screen->toLocal({0, engine::winSize().height}), z);
}
