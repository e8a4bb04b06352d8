/*
 * Tests parties against bosses, both on this server (room commands) and across servers (sr
 * commands). Some steps send a request and settle until the answer is in; others feed a reply or
 * push directly. Both ways change the same rooms state, in which the list of rooms and the room
 * the player is in are kept side by side and must agree after members come and go. The player has
 * id 1001.
 */
#include "client/rooms/rooms.h"

#include "client/battle/battle.h"
#include "client/rooms/rooms_requests.h"
#include "tests/support/game/game.h"
#include "tests/support/game/matchers.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class BossRooms : public SignedIn {
 protected:
  /// The list of cross-server rooms, with the player last of three in room 21.
  void joinServerRoom() {
    RoomsRequests::sendServerRoomType(4);
    RoomsRequests::sendServerRoomJoin(21);
    settle();
    // Throws away the events of joining, so that a test sees just those of its own replies.
    firedEvents();
  }

  // Id, ownership and members have to be reset together. The list of rooms is left out on purpose:
  // it may still hold the rooms of others after the player has left.
  bool isInNoRoom() const {
    return rooms.serverRoomId == -1 && !rooms.serverRoomOwner && rooms.serverRoomUsers.empty();
  }

  // Mutable, unlike the state references in the other tests, because initRoomList is called on it.
  RoomsState& rooms = model().rooms;
};

TEST_F(BossRooms, APartyOnThisServerGathersAndLeavingEndsTheSubscription) {
  RoomsRequests::sendRoomSubscribe(1);
  settle();
  EXPECT_THAT(firedEvents(), Contains("refresh_subscirbe"));
  RoomsRequests::sendRoomCreate(1, false);
  settle();
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "room_create_ok"));
  rooms.initRoomList();
  EXPECT_THAT(rooms.getLastJoinedRoom().value().teamPositions, ElementsAre(1001, 3003));

  // The push carries max alone, and the minimum still reads 2 beside it.
  server.push("room.subscribe", sfs::Object{{"max", 5}});
  settle();
  EXPECT_EQ(rooms.minMembers, 2);
  EXPECT_EQ(rooms.maxMembers, 5);

  // Removes the banner about the created room, which would otherwise still be there when the
  // banner is checked after leaving.
  clearPrompts();
  RoomsRequests::sendRoomLeave(true);
  settle();
  EXPECT_EQ(server.received("room.unsubscribe").size(), 1);
  EXPECT_EQ(shownBanner(), "");
  receive("rec.kicked");
  EXPECT_EQ(shownWarning(), "Brynja has removed you from the party.");
}

TEST_F(BossRooms, ANewServerRoomHoldsItsOwnerUntilItIsDeleted) {
  receive("sr.subscribe");
  receive("sr.createroom");
  EXPECT_TRUE(rooms.serverRoomOwner);
  EXPECT_THAT(rooms.serverRoomUsers, ElementsAre(testing::FieldsAre(1001, "Aldric", 0, 25)));
  // The new room comes last with one member, its owner.
  EXPECT_THAT(rooms.gameRooms, inOrder(&GameRoom::userCount, 2, 3, 1));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_serverroom_subscirbe", "refresh_userlist", "refresh_roomlist"));

  receive("rec.delroom", R"({"id": 21})");
  // Room 21 belongs to others, so the member list is not refreshed. Deleting the player's own room
  // 23 refreshes both, and of the counts 2, 3, 1 only the 3 is left.
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_roomlist"));
  receive("rec.delroom", R"({"id": 23})");
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_userlist", "refresh_roomlist"));
  EXPECT_THAT(rooms.gameRooms, inOrder(&GameRoom::userCount, 3));
  EXPECT_TRUE(isInNoRoom());
}

TEST_F(BossRooms, MembersAreKickedOrLeaveOneByOne) {
  joinServerRoom();
  EXPECT_THAT(rooms.serverRoomUsers, inOrder(&UserBase::id, 3001, 3003, 1001));
  EXPECT_EQ(rooms.serverRoomReqLevel, 20);

  // Nobody in the room has uid 77, so the counts stay as they were. Removing 3003 then takes room
  // 21 from 3 to 2.
  receive("sr.kick", R"({"uid": 77})");
  EXPECT_THAT(rooms.gameRooms, inOrder(&GameRoom::userCount, 3, 3));
  receive("sr.kick", R"({"uid": 3003, "rid": 21})");
  EXPECT_THAT(rooms.gameRooms, inOrder(&GameRoom::userCount, 2, 3));
  receive("rec.userleave", R"({"id": 3001})");
  EXPECT_THAT(rooms.serverRoomUsers, inOrder(&UserBase::id, 1001));
  // The others leaving does not end the player's stay; the room is given up when the id that
  // leaves is the player's own.
  EXPECT_EQ(rooms.serverRoomId, 21);
  receive("rec.userleave", R"({"id": 1001})");
  EXPECT_TRUE(isInNoRoom());
}

TEST_F(BossRooms, LeavingForGoodUnsubscribesWithoutANotice) {
  joinServerRoom();
  receive("sr.leave", R"({"unsub": true})");
  EXPECT_TRUE(isInNoRoom());
  // With unsub the list of rooms goes as well, which a deleted room does not cause.
  EXPECT_THAT(rooms.gameRooms, IsEmpty());
  EXPECT_EQ(shownBanner(), "");
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_userlist"));
}

TEST_F(BossRooms, AFightWithoutFinalRewardsWaitsForThem) {
  receive("sr.fight", R"({"@": "bossFight", "gold": 0, "flag": false})");
  // With flag false the fight is held back: no replay starts until rec.callupdrew makes the client
  // ask for the rewards.
  EXPECT_THAT(firedEvents(), IsEmpty());
  receive("rec.callupdrew");
  // The request names the map and room of the fight that is waiting, and its answer brings the
  // 1200 gold in place of 0.
  EXPECT_EQ(lastRequest("sr.updrew"), (sfs::Object{{"map", 4}, {"rid", 21}}));
  EXPECT_EQ(client().battle.battleInfo.iGold, 1200);
  EXPECT_EQ(client().battle.battleInfo.vHeroList1.size(), 3);
  // The rewards reach the player's variables with it.
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_roleinfo", "replay_battle"));

  receive("sr.fight", R"({"@": "bossFight", "flag": true})");
  EXPECT_THAT(firedEvents(), ElementsAre("replay_battle"));
}

TEST_F(BossRooms, BothKindsRefuseAlike) {
  // The loop variable is a std::string because a plain character pointer could not be joined to
  // the literals with +.
  for (const std::string module : {"room", "sr"}) {
    expectRefusals({{module + ".subscribe", 5, "room_sub_fail"},
                    {module + ".createroom", 8, "use_fullbag"},
                    {module + ".createroom", 9, "room_create_nohp"},
                    {module + ".join", 8, "room_join_full"},
                    {module + ".join", 9, "room_join_nohp"},
                    {module + ".join", 12, "room_join_noexist"},
                    {module + ".join", 13, "room_join_league"},
                    {module + ".join", 26, "use_fullbag"},
                    {module + ".fight", 11, "room_fight_fail"}});
  }
}

}  // namespace
