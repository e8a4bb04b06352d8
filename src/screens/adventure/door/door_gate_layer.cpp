/*
 * Shows the guards of the current door and lets the player fight them or skip them. Everything is
 * drawn once in init from client().door, which must already hold the door's data, as no request
 * for it is made here. A fight goes to askForFight and then to the server; a skip that costs gold
 * first passes a prompt, and sendDoorSkip then checks the price again.
 */
#include "screens/adventure/door/door_gate_layer.h"

#include <fmt/format.h>

#include <optional>

#include "app/global_event.h"
#include "client/client.h"
#include "client/door/door.h"
#include "client/door/door_requests.h"
#include "client/player/system_buff.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/session.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/adventure/door/door_hearts.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"

namespace {

constexpr std::string_view doorWords = "door.plist";
constexpr int lastStage = 9;

const DoorInfo& door() { return client().door; }

/// The price of the next skip; none past the server's list.
std::optional<int> nextSkipPrice() {
  // The index is the number of skips already used: with allskip at 3 and 1 left, the price is the
  // third in the list.
  const int* price = findAt(door().gold, door().allskip - door().skip);
  return price ? std::optional(*price) : std::nullopt;
}

}  // namespace

bool DoorGateLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::DoorGate))) return false;
  onTap("btn_close", &DoorGateLayer::handleClose);
  setText("lab_title", word(doorWords, "stage_title", door().stage + 1));
  onTap("btn_fight", &DoorGateLayer::handleFight);
  setEnabled("btn_fight", canFight());
  onTap("btn_skip", &DoorGateLayer::handleSkip);
  // Stages count from 0, so the tenth door, stage 9, can't be skipped.
  setEnabled("btn_skip", door().skip > 0 && canFight() && door().stage < lastStage);

  showDoorHearts(*this);
  if (!client().systemBuff.mc) {
    // Three hearts stand where the middle three of five would.
    Point places[4];
    for (int k = 0; k < 4; ++k) places[k] = node(fmt::format("heart{}", k))->position();
    // heart0 moves to where heart1 stood, and so on up to heart2, which takes the place of the
    // hidden heart3.
    for (int k = 0; k < 3; ++k) node(fmt::format("heart{}", k))->setPosition(places[k + 1]);
  }
  showGuards();
  listen(event::showRoleInfo2, [this] { GlobalEvent::showRoleInfo2Layer(this); });
  Utility::checkTeach(*this);
  return true;
}

bool DoorGateLayer::canFight() const { return doorHasAHeart(); }

void DoorGateLayer::showGuards() {
  const std::vector<DoorMonster>& guards = door().monsters;
  for (int i = 0; i < guardSpots; ++i) {
    Node* spot = node(fmt::format("icon{}", i));
    spot->removeAllChildren();
    const DoorMonster* guard = findAt(guards, i);
    spot->setVisible(guard != nullptr);
    if (!guard) continue;
    auto head = Utility::createCoatHeadIconWithDesCoatId(guard->icon);
    head->setScale(spot->height() / head->height());
    Utility::addChildInCenterPos(spot, std::move(head));
    const int mid = guard->mid;
    onTap(spot, [mid] { DoorRequests::sendDoorMonsterInfo(mid); });
  }
  // Fewer guards stand in the middle.
  constexpr float fullRow = 255, aGuard = 51;
  // Three guards move the row by 255 - 153 = 102. The shift adds to the present x, so a second
  // call would move the row again.
  if (guards.size() < guardSpots) {
    Node* row = node("layer_icon");
    row->setX(row->x() + fullRow - aGuard * static_cast<float>(guards.size()));
  }
}

void DoorGateLayer::handleFight() {
  // Turned off before the request, so that a second tap can't ask for the same fight twice.
  setEnabled("btn_fight", false, false);
  askForFight(*this, SceneId::Door, [this] { setEnabled("btn_fight", canFight()); });
  DoorRequests::sendDoorFight();
}

void DoorGateLayer::handleSkip() {
  const std::optional<int> price = nextSkipPrice();
  if (!price) return;
  if (*price < 1) return DoorRequests::sendDoorSkip();
  Utility::showConfirmCallFun(word(doorWords, "skip_confirm", *price), {*this, &DoorGateLayer::sendDoorSkip});
}

void DoorGateLayer::sendDoorSkip() {
  // The price is read again, since the door's data may have changed while the prompt was open.
  const std::optional<int> price = nextSkipPrice();
  if (!price) return;
  if (Utility::getCurGlod() < *price) return GlobalEvent::handleNotEnoughGold();
  DoorRequests::sendDoorSkip();
  handleClose();
}
