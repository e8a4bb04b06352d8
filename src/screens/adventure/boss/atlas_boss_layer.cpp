/*
 * Connects the boss room's screen to the rooms of this server. A change of the room list makes it
 * look up again which room the player has joined, and from that it redraws both the open rooms and
 * the party. Presses only send requests; what the screen shows changes when the next refresh
 * arrives.
 */
#include "screens/adventure/boss/atlas_boss_layer.h"

#include <string>
#include <vector>

#include "client/client.h"
#include "client/friends/friends_requests.h"
#include "client/player/player_requests.h"
#include "client/rooms/rooms_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/constants/events/adventure.h"
#include "ui/prompt/prompts.h"

bool AtlasBossLayer::init() {
  if (!build(LayerId::AtlasBoss)) return false;
  // Nobody wants the device to sleep while the party waits for them.
  Middle::setIdleTimerDisabled(true);
  listen(event::refreshRoomList, &AtlasBossLayer::event_refresh_roomlist);
  // The listener runs only on later events, so the rooms that the client already holds are drawn
  // by hand.
  event_refresh_roomlist();
  Utility::checkTeach(*this);
  return true;
}

void AtlasBossLayer::onCleanUp() {
  Middle::setIdleTimerDisabled(false);
  BossRoomLayer::onCleanUp();
}

void AtlasBossLayer::event_refresh_roomlist() {
  // Before anything is drawn, because `showMembers` asks `inParty` and `ownsParty`, and both
  // answer from this copy.
  joined_ = listConnectionRooms();
  showRooms(client().rooms.gameRooms);

  // The fighting order first; anybody whom it does not name yet follows by his place in the room.
  std::vector<RoomMember> members;
  int ordered = 0;
  if (joined_) {
    const std::vector<int>& order = joined_->teamPositions;
    for (int index = 0; index < std::ssize(joined_->users); ++index) {
      const auto user =
          index < std::ssize(order) ? joined_->getRoomUserById(order[index]) : Found<UserBase>(joined_->users[index]);
      if (!user) continue;
      members.push_back({.user = *user});
      // Counts the members kept, not the places read. If three places are named and the second
      // finds no user, two members remain and both are ordered.
      if (index < std::ssize(order)) ordered = static_cast<int>(members.size());
    }
  }
  showMembers(members, ordered);
}

void AtlasBossLayer::createParty(bool leagueOnly) { RoomsRequests::sendRoomCreate(chapter(), leagueOnly); }

void AtlasBossLayer::handleJoinRoom(int index) {
  if (joined_) return Utility::showInfoWithKey("exit_team");
  RoomsRequests::sendRoomJoin(index);
}

void AtlasBossLayer::handleDismiss() { RoomsRequests::sendRoomLeave(false); }

void AtlasBossLayer::leaveRooms() {
  joined_ ? RoomsRequests::sendRoomLeave(true) : RoomsRequests::sendRoomUnsubscribe();
}

void AtlasBossLayer::sendFight() { RoomsRequests::sendRoomFight(); }

void AtlasBossLayer::swapMembers(int uid1, int uid2) { RoomsRequests::sendRoomExchangePos(uid1, uid2); }

void AtlasBossLayer::checkMember(const RoomMember& member) { PlayerRequests::sendSystemCheckUser(member.user.id); }

// The player's own cell never gets here, since the base class opens no menu for it.
void AtlasBossLayer::addMenuEntries(PopMenuLayer& menu, const RoomMember& member, bool owner) {
  addMenuEntry(menu, "btn_friend", member,
               [](const RoomMember& chosen) { FriendsRequests::sendBuddyInvite(chosen.user.id); });
  if (!owner) return;
  addMenuEntry(menu, "btn_kick", member, [](const RoomMember& chosen) { RoomsRequests::sendRoomKick(chosen.user.id); });
}

// Chapter 3 with talk 2 gives "302", which stays unambiguous while there are fewer than 100 talks.
std::string AtlasBossLayer::talkLine(int talk) const { return std::to_string(chapter() * 100 + talk); }
