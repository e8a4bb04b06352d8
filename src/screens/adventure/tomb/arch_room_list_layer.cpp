/*
 * Shows the rooms of a tomb run as buttons with stars, and lets the player enter one, take the
 * run's reward or end the run. init wires the buttons and listeners, then reEnter asks for the
 * room list. When the answer comes, eventListDataGot redraws stars, progress and reward from the
 * client's arch state, which the layer reads in place and does not copy. Once a frame, step keeps
 * the reward box in line with that state and opens a room that waits to be reopened. Taps and
 * reopened rooms both go through handelEnterRoom.
 */
#include "screens/adventure/tomb/arch_room_list_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/arch/arch.h"
#include "client/arch/arch_requests.h"
#include "client/arch/spirit.h"
#include "client/client.h"
#include "client/player/costs.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/adventure.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/scene/director.h"
#include "screens/adventure/head_bar.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"
#include "widgets/role_head_layer.h"

namespace {

constexpr std::string_view archWords = "archWord.plist";

std::string roomName(int room) { return fmt::format("room{}", room); }
std::string starName(int room) { return fmt::format("star{}", room); }

}  // namespace

// If a number is listed twice, the last entry decides. A status of 1 means finished and any other
// status explored; a number outside 1 to MAX_ROOM_NUM reads as unexplored.
RoomState ArchRoomListLayer::getRoomState(int room) {
  RoomState state = RoomState::Unexplored;
  if (room < 1 || room > ArchState::MAX_ROOM_NUM) return state;
  for (const ArchRoomListInfo& listed : client().arch.archRooms) {
    if (listed.no == room) state = listed.status == 1 ? RoomState::Finished : RoomState::Explored;
  }
  return state;
}

// Nothing is left to chance: one upward pass returns the first match above `room` and remembers
// the lowest other match for the wrap. With 2, 7 and 9 unexplored and `room` 5 it gives 7; with
// just 2 and 4 left it gives 2. `room` itself can come back when it is unexplored, not current,
// and no other room fits.
int ArchRoomListLayer::getRandomRoomNo(int room) {
  const int current = client().arch.curRoomId;
  int firstBefore = 0;
  for (int each = 1; each <= ArchState::MAX_ROOM_NUM; ++each) {
    if (each == current || getRoomState(each) != RoomState::Unexplored) continue;
    if (each > room) return each;
    if (firstBefore == 0) firstBefore = each;
  }
  return firstBefore;
}

void ArchRoomListLayer::preload(PreloadList& list) {
  list.addActionFile("ui-shouchonglibao-guang.act");
  list.addImages({"public/num-1.png", "tomb/xing-1.png", "tomb/xing-2.png", "tomb/xing-3.png", "tomb/xing-4.png"});
  OxygenGauge::preload(list);
  RoleHeadLayer::preload(list);
}

bool ArchRoomListLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::ArchRoomList))) return false;
  onTap("btn_close", &ArchRoomListLayer::handleClose);
  onTap("btn_leave", &ArchRoomListLayer::handleClose);
  for (int room = 1; room <= ArchState::MAX_ROOM_NUM; ++room) {
    // A tomb's layout may have fewer rooms than the most.
    if (find(roomName(room))) onTap(roomName(room), [this, room] { handelEnterRoom(room); });
  }
  onTap("btn_get_box", [] { ArchRequests::sendArchReward1(); });
  onTap("btn_reset", &ArchRoomListLayer::handleReset);
  // The gauge looks up its nodes in the loaded layout, and reEnter below refreshes it, so it has
  // to be built between the two.
  oxygen_.emplace(*this);
  numberRooms();

  listen(event::eventKeyArchRoomListGot, &ArchRoomListLayer::eventListDataGot);
  listen(event::eventKeyArchTimeChange, &ArchRoomListLayer::eventRefreshO2);
  listen(event::eventKeyArchPassRewardGot, &ArchRoomListLayer::eventRewardGot);

  reEnter();
  // The refresh in reEnter has just filled both labels; they are blanked here and stay so until
  // the next refresh.
  setText("label_info", "");
  setText("label_status", "");

  Node* effects = node("effect_container");
  rewardGlow_ = effects->addChild(ActionSprite::spriteWithActionFile("ui-shouchonglibao-guang.act"));
  rewardGlow_->playAni(PlayMode::Loop);
  rewardGlow_->setVisible(false);

  constexpr float helpSeconds = 5;
  Node* help = node("layer_help");
  help->setVisible(true);
  help->runAction(act::sequence(act::delay(helpSeconds), act::hide()));

  everyFrame("step", [this](float) { step(); });
  Utility::checkTeach(*this);
  return true;
}

void ArchRoomListLayer::numberRooms() {
  constexpr float aboveBottom = 14;
  for (int room = 1; room <= ArchState::MAX_ROOM_NUM; ++room) {
    Node* button = find(roomName(room));
    if (!button) continue;
    auto number = GlyphLabel::create(std::to_string(room), Utility::getImagePath("public/num-1.png"), {30, 42}, '0');
    piece::put(*button, std::move(number), anchor::bottom, {button->width() / 2, aboveBottom});
  }
}

void ArchRoomListLayer::reEnter() {
  // The bar is made once and kept for later calls. addHeadBar may give none, and then the next
  // call tries again.
  if (!headBar_) {
    headBar_ = addHeadBar(*this, "AtlasLayer");
    if (headBar_) {
      headBar_->setMerIsVisible(false);
      headBar_->setTaskVisible(false);
    }
  }
  ArchRequests::sendArchList(client().arch.curEnterId, true);
  if (headBar_) headBar_->event_refresh();
  oxygen_->refresh();
}

void ArchRoomListLayer::handleClose() { openScene(SceneId::ArchMain); }

// The list can arrive again and again while the layer lives, so buttons, stars and blinks first go
// back to their plain state and are then marked afresh. A layout that has room7 must have star7
// too.
void ArchRoomListLayer::eventListDataGot() {
  for (int room = 1; room <= ArchState::MAX_ROOM_NUM; ++room) {
    if (!find(roomName(room))) continue;
    setEnabled(roomName(room), true);
    Utility::resetSpriteTexture(node<Sprite>(starName(room)), Utility::getImagePath("tomb/xing-4.png"));
  }
  for (Handle<Node>& blink : blinks_) {
    if (blink) blink->removeFromParent();
  }
  blinks_.clear();

  int finished = 0;
  for (int room = 1; room <= ArchState::MAX_ROOM_NUM; ++room) {
    const RoomState state = getRoomState(room);
    if (state == RoomState::Unexplored || !find(roomName(room))) continue;
    auto* star = node<Sprite>(starName(room));
    star->setVisible(true);
    if (state == RoomState::Finished) {
      ++finished;
      setEnabled(roomName(room), false);
      Utility::resetSpriteTexture(star, Utility::getImagePath("tomb/xing-1.png"));
      continue;
    }
    Utility::resetSpriteTexture(star, Utility::getImagePath("tomb/xing-2.png"));
    constexpr float fadeInSeconds = 1.5f, fadeOutSeconds = 1, restSeconds = 3;
    auto blink = piece::image("tomb/xing-3.png");
    // It starts unseen, so that the first fade has something to bring up. One round takes 1.5 + 1
    // + 3 = 5.5 seconds.
    blink->setOpacity(0);
    blink->setPosition(star->position());
    blink->runAction(
        act::forever(act::sequence(act::fadeIn(fadeInSeconds), act::fadeOut(fadeOutSeconds), act::delay(restSeconds))));
    // The blink shares the star's parent because the position copied from the star counts in that
    // parent's space. The handle is kept so that the next list can remove it.
    blinks_.emplace_back(star->parent()->addChild(std::move(blink), star->z()));
  }
  setText("label_progress", fmt::format("{}/{}", finished, ArchState::MAX_ROOM_NUM));
  showPassReward(true);
  oxygen_->refresh();
}

/// The box glows and shakes while the run's reward waits.
void ArchRoomListLayer::showPassReward(bool restart) {
  Node* box = node("btn_get_box");
  const bool waiting = client().arch.archInfo.reward;
  setEnabled(box, waiting);
  if (!waiting) {
    box->stopAllActions();
    if (rewardGlow_) rewardGlow_->setVisible(false);
    return;
  }
  // This must be read before the glow is shown, for a visible glow means that the shake already
  // runs. step calls in once a frame, and without the test the shake would start over each time
  // and never get past its beginning.
  const bool starts = restart || !rewardGlow_ || !rewardGlow_->visible();
  if (rewardGlow_) rewardGlow_->setVisible(true);
  if (!starts) return;
  box->stopAllActions();
  box->runAction(act::forever(ActionSprite::spriteWithActionFile("ui-tomb-hushenfu.act")->getActionDataWithIndex(0)));
}

/// The list stays still while a room covers it, and waits for the scene's fade before it reopens a fought room.
void ArchRoomListLayer::step() {
  if (!visibleInTree()) return;
  setText("label_reset_time", word(archWords, "remain_end_arch_time", client().arch.archInfo.endnum));
  if (engine::director().isFading()) return;
  showPassReward(false);
  if (const int room = takeTombRoomToReopen(); room != 0) handelEnterRoom(room);
}

void ArchRoomListLayer::handelEnterRoom(int room) {
  // The choice is made before the checks, so it stands even when entry is then refused.
  chooseTombRoom(room);
  // Energy and oxygen matter just for an unexplored room; an explored one opens again without
  // either check.
  if (getRoomState(room) == RoomState::Unexplored) {
    if (!Utility::isCanSendCmd(CostType::Energy, Utility::getArchNeedEng())) return;
    if (!Utility::isO2Enough()) return Utility::showWarning(word(archWords, "no_enough_o2"));
  }
  openPopupOver(*this, LayerId::ArchRoom);
}

/// A run may be ended a few times a day, and not while its reward waits.
void ArchRoomListLayer::handleReset() {
  // endnum counts the ends that are left, the same number that step writes to label_reset_time.
  // When none are left and a reward waits too, the first of the two is what the player is told.
  const ArchInfo& info = client().arch.archInfo;
  if (info.endnum == 0) return Utility::showWarning(word(archWords, "warming_has_reset"));
  if (info.reward) return Utility::showWarning(word(archWords, "warming_has_reward"));
  Utility::showNotifyCallFun(word(archWords, "confirm_reset"), NotificationType::Confirm,
                             {*this, &ArchRoomListLayer::confirmReset});
}

/// The list goes at once; the server's answer asks for the tombs again.
void ArchRoomListLayer::confirmReset() {
  ArchRequests::sendArchEnd();
  handleClose();
}

void ArchRoomListLayer::eventRefreshO2() { oxygen_->refresh(); }

void ArchRoomListLayer::eventRewardGot() {
  // The item's id comes from the client's state, not with the event, and the amount is fixed at
  // one.
  Utility::showGetItem({.type = RewardType::Item, .amount = 1, .id = client().arch.archInfo.passRewardId});
}
