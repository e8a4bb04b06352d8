/*
 * Connects the boss room's screen to parties across servers, whose state lives in the client's
 * room data and not in this layer. Refresh events copy that data to the screen, and presses answer
 * with requests that carry the room's id. Whether the player counts as being in a party is read
 * from the list of users, while the requests go by the id, so each of them first checks that there
 * is one.
 */
#include "screens/adventure/boss/atlas_server_boss_layer.h"

#include <fmt/format.h>

#include <vector>

#include "client/atlas/atlas.h"
#include "client/client.h"
#include "client/rooms/rooms.h"
#include "client/rooms/rooms_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/adventure.h"
#include "ui/prompt/prompts.h"

namespace {

int currentRoom() { return client().rooms.serverRoomId; }

bool inARoom() { return currentRoom() != RoomsState::noRoom; }

}  // namespace

bool AtlasServerBossLayer::init() {
  if (!buildServerRoom(LayerId::AtlasServerBoss)) return false;
  joinInvitedParty();
  Utility::checkTeach(*this);
  return true;
}

// Draws both lists once by hand after listening. The call to `event_refresh_userlist` is virtual,
// so a subclass's override already runs here, before its own `init` has set up its nodes.
bool AtlasServerBossLayer::buildServerRoom(LayerId id) {
  if (!build(id)) return false;
  listen(event::refreshRoomList, &AtlasServerBossLayer::event_refresh_roomlist);
  listen(event::refreshUserList, [this] { event_refresh_userlist(); });
  listen(event::closeAtlasBoss, [this] { handleClose(); });
  event_refresh_roomlist();
  event_refresh_userlist();
  return true;
}

/// The invitation stays: every opening of a room joins that party again, until another invitation takes its place.
void AtlasServerBossLayer::joinInvitedParty() {
  const int invited = client().atlas.atlasBossId;
  if (invited != AtlasState::none) RoomsRequests::sendServerRoomJoin(invited);
}

void AtlasServerBossLayer::event_refresh_roomlist() {
  // This also renews the count of shown rooms, on which the chat's setting below depends.
  showRooms(client().rooms.gameRooms);
  // While parties are listed, the chat's records are not watched from here.
  if (HomeTalkLayer* strip = chatStrip()) strip->refuseRecords(shownRooms() > 0);
}

void AtlasServerBossLayer::event_refresh_userlist() {
  std::vector<RoomMember> members;
  for (const UserBase& user : client().rooms.serverRoomUsers) {
    members.push_back({.user = user, .mercenary = isMercenary(user.id)});
  }
  // Everybody counts as ordered: the server's list is itself the fighting order, so the owner can
  // move each member.
  showMembers(members, static_cast<int>(members.size()));
}

bool AtlasServerBossLayer::inParty() const { return !client().rooms.serverRoomUsers.empty(); }

bool AtlasServerBossLayer::ownsParty() const { return client().rooms.isServerRoomOwner(); }

// Parties here cannot be kept to the league, so the tick has no effect.
void AtlasServerBossLayer::createParty(bool /*leagueOnly*/) { RoomsRequests::sendServerRoomCreate(chapter()); }

void AtlasServerBossLayer::handleJoinRoom(int index) {
  if (inARoom()) return Utility::showInfoWithKey("exit_team");
  // The cell knows only its place in the list. A place that no longer exists finds no room and the
  // press does nothing; otherwise the room's id is sent.
  const GameRoom* room = findAt(client().rooms.gameRooms, index);
  if (room && !ownsParty()) RoomsRequests::sendServerRoomJoin(room->id);
}

void AtlasServerBossLayer::handleDismiss() {
  if (inARoom()) RoomsRequests::sendServerRoomLeave(currentRoom(), false);
}

void AtlasServerBossLayer::leaveRooms() {
  // Without a room there is still the watching of the room list to end.
  inARoom() ? RoomsRequests::sendServerRoomLeave(currentRoom(), true) : RoomsRequests::sendServerRoomUnsubscribe();
}

void AtlasServerBossLayer::sendFight() {
  if (inARoom()) RoomsRequests::sendServerRoomFight(currentRoom());
}

void AtlasServerBossLayer::swapMembers(int uid1, int uid2) {
  if (inARoom()) RoomsRequests::sendServerRoomExchangePos(currentRoom(), uid1, uid2);
}

void AtlasServerBossLayer::checkMember(const RoomMember& member) {
  if (inARoom()) RoomsRequests::sendServerRoomGetUserInfo(currentRoom(), member.user.id);
}

void AtlasServerBossLayer::kickMember(const RoomMember& member) {
  if (inARoom()) RoomsRequests::sendServerRoomKick(currentRoom(), member.user.id);
}

void AtlasServerBossLayer::addMenuEntries(PopMenuLayer& menu, const RoomMember& member, bool owner) {
  if (owner) addMenuEntry(menu, "btn_kick", member, [this](const RoomMember& chosen) { kickMember(chosen); });
}

std::string AtlasServerBossLayer::talkLine(int talk) const {
  const RoomsState& rooms = client().rooms;
  // Chapter 3, talk 2, room 77 with two users and a size of 2 to 4 give "302_77_2_2_4".
  return fmt::format("{}_{}_{}_{}_{}", chapter() * 100 + talk, rooms.serverRoomId, rooms.serverRoomUsers.size(),
                     rooms.minMembers, rooms.maxMembers);
}
