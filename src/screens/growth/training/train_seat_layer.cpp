/*
 * Draws one seat from the data it was constructed with and turns its taps into requests. Whether
 * the seat is free, the player's own or another's decides both the look, in refresh, and the
 * handlers, in setTouchRect, so the two must keep testing the same conditions. The seat listens to
 * no events: a change reaches the player when the room screen throws its seats away and builds new
 * ones. The countdowns alone keep a standing seat moving.
 */
#include "screens/growth/training/train_seat_layer.h"

#include <string>

#include "client/bag/worn.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/player/variables.h"
#include "client/training/training_requests.h"
#include "core/coat_looks.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/label.h"
#include "screens/growth/training/train_room_layer.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr Color takenTitle{240, 203, 158}, freeTitle{78, 49, 35};
constexpr float portraitScale = 0.6f;
// Tags of what refresh adds to the background, so that it can take them off again.
constexpr int portraitTag = 10, ownMarkTag = 11, shieldTag = 12;
// Must equal the negated view numbers that TrainRoomLayer::rebuildSeats writes into rid.
constexpr int normalSeat = -1, vipSeat = -2;

std::string trainWord(std::string_view key) { return word("trainRoomWord.plist", key); }

}  // namespace

bool TrainSeatLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::TrainSeat))) return false;
  refresh();
  setTouchRect();
  return true;
}

// The first test keeps a free seat, whose uid is not positive, from being compared with the
// player.
bool TrainSeatLayer::isOwn() const { return seat_.uid > 0 && PlayerVariables::isMe(seat_.uid); }

void TrainSeatLayer::refresh() {
  const bool taken = seat_.uid > 0;
  for (const char* title : {"lab_title_name", "lab_title_time", "lab_title_exp"}) {
    node(title)->setColor(taken ? takenTitle : freeTitle);
  }
  Node* ground = node("layer_bg");
  // Done before the early return below, so that a seat drawn as free keeps no portrait, mark or
  // shield.
  for (const int tag : {portraitTag, ownMarkTag, shieldTag}) ground->removeChildByTag(tag);
  if (!taken) {
    for (const char* hidden : {"lab_name", "lab_time", "lab_exp", "btn0", "lab_left_time"}) setVisible(hidden, false);
    // The layout's own icon stands for an empty seat. For a taken one it is hidden and lends its
    // place and depth to the portrait.
    setVisible("icon", true);
    setText("lab_btn1", trainWord("seat7"));
    return;
  }
  for (const char* shown : {"lab_name", "lab_time", "lab_exp"}) setVisible(shown, true);
  for (const char* hidden : {"btn0", "lab_left_time", "icon"}) setVisible(hidden, false);
  setText("lab_name", seat_.name);

  Node* place = node("icon");
  // The portrait is put on the background, so the icon's centre is needed in the background's
  // coordinates.
  const Point middle = Utility::getPositionInDesNode(ground, place, anchor::centre);
  // The player's own coat is resolved with the current coat level; another player's icon is used
  // as it came.
  const int look = isOwn() ? Utility::getSuperCoatId(seat_.icon, Utility::getCurCoatLevel()) : seat_.icon;
  auto portrait = Utility::createCoatHeadIconWithDesCoatId(look);
  portrait->setScale(portraitScale);
  piece::put(*ground, std::move(portrait), anchor::centre, middle, place->z())->setTag(portraitTag);
  if (isOwn()) {
    setText("lab_btn1", trainWord("seat4"));
    // Only a seat of the shared rooms can be shielded.
    setVisible("btn0", seat_.pltime.left() == 0 && seat_.rid >= 0);
    setMySeatFlag(*ground);
  } else {
    setText("lab_btn1", trainWord("seat6"));
  }
  if (seat_.pltime.left() != 0) {
    setVisible("btn0", false);
    setVisible("lab_left_time", true);
    auto shield = ActionSprite::spriteWithActionFile(shieldEffect);
    shield->playAni(PlayMode::Loop);
    // One step above the portrait, so the shield covers it.
    piece::put(*ground, std::move(shield), anchor::centre, middle, place->z() + 1)->setTag(shieldTag);
  }
  refreshTime();
}

std::string TrainSeatLayer::ownSeatMark() {
  return Utility::findLocalizationFile(Utility::getImagePath("t-11.png"), folder::localization);
}

void TrainSeatLayer::setMySeatFlag(Node& ground) {
  // If the picture can't be loaded, the seat just goes without its mark.
  if (auto flag = Sprite::create(ownSeatMark())) {
    piece::put(ground, std::move(flag), anchor::topLeft, {0, ground.height()}, 2)->setTag(ownMarkTag);
  }
}

// Only the player's own seat shows what it has gathered; another's experience is nobody else's business.
void TrainSeatLayer::refreshTime() {
  if (isOwn()) {
    ticking::countdown(
        *node<Label>("lab_time"), [this] { return seat_.ltime; },
        [this](int left) {
          // Read afresh on each call, so a change of training or of the experience buff shows in
          // the figure while the clock runs.
          const TrainInfo& own = client().training.trainInfo;
          setText("lab_exp", room_.rates().getExpReward(own.type, own.lv, left, client().systemBuff.exp));
        });
  } else {
    ticking::countdown(*node<Label>("lab_time"), [this] { return seat_.ltime; });
  }
  // The shield has a clock of its own, apart from the training time, and a seat without a shield
  // starts none.
  if (seat_.pltime.left() != 0) ticking::countdown(*node<Label>("lab_left_time"), [this] { return seat_.pltime; });
}

// A free seat can be taken, the player's own can be shielded or stopped, and another's can be
// robbed. The handlers for btn1 correspond to the three texts that refresh gives it.
void TrainSeatLayer::setTouchRect() {
  if (seat_.uid <= 0) return onTap("btn1", &TrainSeatLayer::handleSitDown);
  if (isOwn()) {
    onTap("btn0", &TrainSeatLayer::handleProtect);
    return onTap("btn1", &TrainSeatLayer::handleStop);
  }
  onTap("btn1", &TrainSeatLayer::handleRobSeat);
  // The shield is looked at once, as the seat is built.
  setEnabled("btn1", seat_.pltime.left() == 0);
}

// The made-up seats are told apart by their negative rid: -2 asks for VIP training. Other seats
// are named to the server by seat and room.
void TrainSeatLayer::handleSitDown() {
  if (seat_.rid == normalSeat) return TrainingRequests::sendTrainNormal(static_cast<int>(TrainType::Normal));
  if (seat_.rid == vipSeat) return TrainingRequests::sendTrainNormal(static_cast<int>(TrainType::Vip));
  TrainingRequests::sendTrainSpecial(seat_.sid, seat_.rid);
}

void TrainSeatLayer::handleRobSeat() {
  // With no robs left the player gets a notice and no request is sent.
  if (client().training.robsLeft <= 0) return Utility::showInfoWithKey("train_fight");
  // Comes before the request, so it has already run when an answer arrives.
  askForFight(room_, SceneId::TrainRoom);
  TrainingRequests::sendTrainFight(seat_.sid, seat_.rid);
}

void TrainSeatLayer::handleStop() { TrainingRequests::sendTrainStop(); }

// Opened over the room screen and not over this seat, which goes away whenever the list is
// rebuilt.
void TrainSeatLayer::handleProtect() { openPopupOn(room_, LayerId::TrainProtect, PopupOpenStyle::Pop); }
