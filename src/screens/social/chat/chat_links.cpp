/*
 * Makes parts of a drawn chat line tappable and carries out what a tap asks for. `addTouchRects`
 * picks the parts by the kind of message: names lead to a menu about the player, while shown
 * items, boss calls and arena reports go to a handler each. The menu is a child of the chat
 * window, and one is up at a time. The handlers mostly end in a request to the server, whose
 * answer is dealt with elsewhere.
 */
#include "screens/social/chat/chat_links.h"

#include "client/atlas/atlas.h"
#include "client/atlas/progress.h"
#include "client/battle/battle_requests.h"
#include "client/chat/chat.h"
#include "client/chat/chat_requests.h"
#include "client/chat/chat_types.h"
#include "client/client.h"
#include "client/friends/friends_requests.h"
#include "client/player/player_queries.h"
#include "client/player/player_requests.h"
#include "client/rooms/rooms.h"
#include "client/rooms/rooms_requests.h"
#include "client/session/session.h"
#include "core/checked.h"
#include "core/constants/events/adventure.h"
#include "core/node_geometry.h"
#include "platform/engine/base/clock.h"
#include "ui/list/scroll_list.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/router.h"
#include "widgets/chat_lines.h"

namespace {

/// The runs of a line's text, each of which begins at a colour mark.
enum class Run { Speaker = 1, Link = 3 };

constexpr int secondsBetweenRecords = 2;
constexpr Point menuPlaceOnName{1, 0.7f};

/// Null when the line has no such run.
Node* runOf(const Node& line, Run run) {
  // The text is the line's child with tag 0, and its runs are children of that, tagged with the
  // numbers of `Run`. Those numbers must therefore match the way the line is drawn.
  const Node* text = line.childByTag(0);
  return text ? text->childByTag(static_cast<int>(run)) : nullptr;
}

bool hasSpeaker(const PublicChat& line) {
  // These three kinds are announcements without a player's name at their head, so no name is made
  // tappable in them.
  return line.type != chatType::system && line.type != chatType::wheelWin && line.type != chatType::tombFind;
}

void handleCheckItemInfo(const PublicChat& line) { ChatRequests::sendSystemCheckItem(line.uid, line.param); }

void handleAtlasBoss(const PublicChat& call) {
  constexpr int phrasesPerChapter = 100;
  if (call.parts.empty()) return;

  // Whichever line was followed last replaces any earlier invitation, even one that can't be taken up.
  const int chapter = call.parts.front() / phrasesPerChapter;
  // The first part holds chapter and phrase together: 312 gives chapter 3. Chapters count from 0,
  // so 3 is accepted only when `maxAtlasId` is at least 4.
  if (chapter < 0 || chapter >= client().atlas.maxAtlasId) {
    chooseChapterBoss(chapter, AtlasState::none);
    return Utility::showWarningWithKey("room_sub_fail");
  }
  // A call with only one part has no state, and `none` stands in for it.
  chooseChapterBoss(chapter, valueAt(call.parts, 1, AtlasState::none));

  const bool onWorldMap = client().session.sceneState == SceneState::StageMap;
  // On the map a player who is already in a room has to leave it first. From any other scene the
  // boss scene is opened instead, and it finds the chapter chosen above.
  if (onWorldMap && client().rooms.serverRoomId != RoomsState::noRoom) return Utility::showInfoWithKey("exit_team");
  if (!onWorldMap) return openScene(SceneId::AtlasBoss);
  fire(event::closeAtlasBoss);
  RoomsRequests::sendServerRoomType(chapter);
}

}  // namespace

void ChatLinks::addTouchRects(ScrollList& list, Node& line, const ChatMessage& message) {
  if (const PrivateChat* whisper = message.asPrivate()) {
    // The menu is about the other player. In the player's own whisper that is the receiver, whose
    // name is the `Link` run; in one received it is the sender, the `Speaker` run.
    if (Utility::getIsMySelf(whisper->sid)) {
      addNameTouchRect(list, runOf(line, Run::Link), {whisper->rid, whisper->rname});
    } else {
      addNameTouchRect(list, runOf(line, Run::Speaker), {whisper->sid, whisper->sname});
    }
    return;
  }

  // A message that isn't private is public, so the pointer needs no check here.
  const PublicChat& said = *message.asPublic();
  if (said.type == chatType::shownItem) {
    list.addTouchCallFunc(runOf(line, Run::Link), [said] { handleCheckItemInfo(said); });
  } else if (said.type == chatType::bossCall) {
    list.addTouchCallFunc(runOf(line, Run::Link), [said] { handleAtlasBoss(said); });
  } else if (said.type == chatType::arenaReport) {
    list.addTouchCallFunc(line.childByTag(chatViewButtonTag), [this, said] { chatCheckBattle(said); });
  }
  // Separate from the chain above, since a line can have both a link and a speaker. The player's
  // own name gets no menu.
  if (hasSpeaker(said) && !Utility::getIsMySelf(said.uid)) {
    addNameTouchRect(list, runOf(line, Run::Speaker), {said.uid, said.name});
  }
}

void ChatLinks::addNameTouchRect(ScrollList& list, Node* name, PriObject player) {
  list.addTouchCallFunc(name, [this, name, player = std::move(player)] { handlePopMenu(*name, player); });
}

void ChatLinks::handlePopMenu(const Node& name, const PriObject& player) {
  // Any earlier menu goes first, for `menu_` can hold only one.
  closeMenu();
  auto menu = createScreen<PopMenuLayer>();
  const auto addEntry = [&](std::string_view wordKey, std::function<void()> act) {
    menu->addMenuItem(word("btnWord.plist", wordKey), {window_, [this, act = std::move(act)] {
                                                         closeMenu();
                                                         act();
                                                       }});
  };
  addEntry("btn_check", [player] { PlayerRequests::sendSystemCheckUser(player.id); });
  addEntry("btn_talk_prichat", [this, player] { talkTo_(player); });
  addEntry("btn_friend", [player] { FriendsRequests::sendBuddyInvite(player.id); });
  menu->completeAdd(PopMenuLayer::Arrow::LeftMiddle);
  // The point on the name is turned into the window's coordinates, and the menu is moved so that
  // its left edge, where the arrow is, meets it.
  menu->setPosition(Utility::getPositionInDesNode(&window_, &name, menuPlaceOnName) - menu->size().at(anchor::left));
  menu_ = window_.addChild(std::move(menu));
}

void ChatLinks::closeMenu() {
  // The handle empties when the menu is gone, so closing twice does no harm.
  if (menu_) menu_->removeFromParent();
}

void ChatLinks::chatCheckBattle(const PublicChat& report) {
  // Asked before the clock is looked at, so a refused tap doesn't use up the interval.
  if (refusesRecords_()) return Utility::showWarningWithKey("shame_no");
  const std::int64_t now = engine::wallClock().now();
  // After a request at second 100, a tap at 101 is dropped without a word and one at 102 goes
  // through.
  if (now - lastRecordRequest_ < secondsBetweenRecords) return;
  lastRecordRequest_ = now;
  awaitRecord_();
  BattleRequests::sendBattleGetVedio(report.param1, report.param5, report.param2);
}
