
/*
 * Calls the request functions over a real connection to the practice server and compares what
 * arrives there, by command, keys and types. A test first puts state into the model or into the
 * server's variables, then sends, then lets both ends exchange their messages before looking.
 * Requests the client refuses must leave the wire empty, in some cases with a warning on screen.
 * The last two tests do without the server: one looks at a closed connection, the other at the
 * saved account.
 */
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/activity/activity_requests.h"
#include "client/arena/arena.h"
#include "client/arena/arena_new.h"
#include "client/arena/arena_requests.h"
#include "client/atlas/atlas_requests.h"
#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/battle/battle_requests.h"
#include "client/chat/chat_requests.h"
#include "client/client.h"
#include "client/coast/coast_requests.h"
#include "client/forge/forge_requests.h"
#include "client/friends/friends_requests.h"
#include "client/henshin/henshin_requests.h"
#include "client/league/league.h"
#include "client/league/league_requests.h"
#include "client/mail/mail_requests.h"
#include "client/mercenary/mercenary_requests.h"
#include "client/player/player_requests.h"
#include "client/purchase/purchase.h"
#include "client/purchase/purchase_requests.h"
#include "client/rooms/rooms.h"
#include "client/rooms/rooms_requests.h"
#include "client/session/session.h"
#include "client/session/session_requests.h"
#include "client/shop/shop_requests.h"
#include "client/soul/soul_requests.h"
#include "client/training/training_requests.h"
#include "core/config/catalogue.h"
#include "core/store/accounts.h"
#include "core/words.h"
#include "net/sfs_controller.h"
#include "sandbox/server/practice_server.h"
#include "tests/support/ui/stage.h"

namespace {

using sfs::Object;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The veteran's connection, with nobody listening to the replies: only what is sent counts here.
class Wire : public Stage {
 protected:
  // The order matters: listeners go before connecting, so that the client's own handlers send
  // nothing in answer to the login. A failed ASSERT here keeps the test body from running.
  void SetUp() override {
    NetPort::restartSmartFox();
    connection().removeAllEventListeners();
    connection().connect(sandbox::PracticeServer::host, server.gamePort());
    ASSERT_TRUE(exchangeUntil([] { return connection().isConnected(); }));
    connection().login(sandbox::veteran::userName, sandbox::veteran::password, sandbox::veteran::zone, {});
    ASSERT_TRUE(exchangeUntil([] { return connection().mySelf() != nullptr; }));
    exchange();
    // Done after the login, which needs proper answers. Forgetting what has arrived so far lets
    // the first sent() of a test see only that test's requests.
    server.answerBarely();
    server.forgetReceived();
  }

  static sfs::Client& connection() { return *NetPort::getSmartFox(); }

  // The server finishes its work first, then the client takes in what came back. Without
  // processEvents the replies would wait unread and the client's state would stay old.
  void exchange() {
    server.settle();
    connection().processEvents();
  }

  // Messages move only when both ends are pumped, so each try exchanges before it asks; merely
  // waiting would not bring the condition about.
  bool exchangeUntil(const std::function<bool()>& done) {
    return waitUntil([&] {
      exchange();
      return done();
    });
  }

  /// The commands that have arrived since the last call.
  std::vector<std::string> sent() {
    // Collects what is still under way, so a request made just before is not missed.
    exchange();
    auto commands = server.receivedCommands();
    server.forgetReceived();
    return commands;
  }

  /// Exactly one request has arrived: these keys, of these types, in this order.
  void expectSent(const std::string& command, const Object& params = {}) {
    exchange();
    // Checked before sent(), which wipes the server's record. The second line then shows that no
    // other command came along.
    EXPECT_THAT(server.received(command), ElementsAre(params)) << command;
    EXPECT_THAT(sent(), ElementsAre(command));
  }

  // Fails if anything was sent at all. The warning is drawn one frame later, hence the step before
  // the texts are read.
  void expectRefused(std::string_view warningKey) {
    EXPECT_THAT(sent(), IsEmpty());
    frames(1);
    EXPECT_THAT(texts(), Contains(HasSubstr(word("warningWord.plist", warningKey))));
  }

  // Goes through the server, so the client sees the values as it would in play. The exchange is
  // needed for them to arrive before the next call.
  void setVariables(const Object& variables) {
    server.setVariables(variables);
    exchange();
  }

  // The list shares the item with the caller, so the reference stays good when the list grows and
  // fields can still be set after the item is in place.
  template <class Kind>
  static Kind& place(ItemList& items, int pos) {
    const auto item = std::make_shared<Kind>();
    item->iPos = pos;
    items.push_back(item);
    return *item;
  }

  sandbox::PracticeServer server;
  ClientDelegate& game = model();
};

TEST_F(Wire, KeysGoInTheServersOrderAndTypes) {
  game.league.leagueEmbattle.list = {3, 1};
  // These two are not arguments of any call below; the arena requests read them from the model as
  // the record id and the opponent type.
  game.arenaNew.lastRecordId = 8;
  game.arenaNew.opponentType = 3;

  struct Case {
    std::function<void()> send;
    std::string command;
    Object params;
  };
  // The arguments and the keys often differ in order: sendBuddyReply(7, 2) sends reply before uid.
  // For sendHenshin an id of -1 leaves the key out, while 0 is a real id and is sent.
  const std::vector<Case> cases{
      {[&] { FriendsRequests::sendBuddyReply(7, 2); }, "bud.reply", {{"reply", 2}, {"uid", 7}}},
      {[&] { MercenaryRequests::sendBuddyExchange(1, 2); }, "bud.exchange", {{"pos1", 1}, {"pos2", 2}}},
      {[&] { MailRequests::sendBuddySendMsg(7, "Ada", "hi", true); },
       "bud.sendmsg",
       {{"rec", "Ada"}, {"cnt", "hi"}, {"uid", 7}, {"isBeg", true}}},
      {[&] { ChatRequests::sendSystemPublicChat(2, "hi", false); },
       "sys.pubchat",
       {{"type", 2}, {"one", false}, {"cnt", "hi"}}},
      {[&] { PlayerRequests::sendSystemInit(4); }, "sys.init", {{"nid", 4}, {"review", false}}},
      {[&] { BattleRequests::sendBattleGetVedio(14, "a", 5); },
       "bat.getvedio",
       {{"fname", "a"}, {"time", 5}, {"type", 14}}},
      {[&] { BagRequests::sendEquUnequip(7, 3); }, "equ.unequip", {{"pos", 3}, {"id", 7}}},
      {[&] { BagRequests::sendEquUnequip1(-2, -1); }, "equ.unequip1", {{"bpos", -2}, {"pos", -1}}},
      {[&] { ForgeRequests::sendEquEmbed1(4, 9, 2); }, "equ.embed1", {{"slot", 2}, {"equpos", 4}, {"gempos", 9}}},
      {[&] { ForgeRequests::sendEquDisenchant(true); }, "equ.disen", {{"double", true}}},
      {[&] { ShopRequests::sendEquBuy(15); }, "equ.buy", {{"pos", 15}}},
      {[&] { TrainingRequests::sendTrainFight(1, 2); }, "tra.fight", {{"sid", 1}, {"rid", 2}}},
      {[&] { CoastRequests::sendDefCoastMove(1, 7, false); }, "coast.move", {{"team", 1}, {"uid", 7}, {"left", false}}},
      {[&] { RoomsRequests::sendServerRoomUpdateReward(3, 9); }, "sr.updrew", {{"map", 3}, {"rid", 9}}},
      {[&] { LeagueRequests::sendLeagueGeWeekRank(); }, "lea.getweekrank", {}},
      {[&] {
         LeagueRequests::sendLeagueEmbattle({3, 1});
       },
       "lea.embattle",
       {{"list", sfs::Array{3, 1}}}},
      {[&] { ArenaRequests::sendArenaNewRefreshOpponent(); }, "arena1.refresh", {{"type", 3}}},
      {[&] { ArenaRequests::sendArenaNewBattleMsg("gg"); }, "arena1.msg", {{"recid", 8}, {"msg", "gg"}}},
      {[&] { ActivityRequests::sendActivityReceive2(5); }, "act.rec2", {{"id", 5}}},
      {[&] { ActivityRequests::sendActivityReceive12(5, 6); }, "act.rec12", {{"id", 5}, {"detid", 6}}},
      {[&] { HenshinRequests::sendHenshin("phan.cancel", -1); }, "phan.cancel", {}},
      {[&] { HenshinRequests::sendHenshin("phan.init", 0); }, "phan.init", {{"id", 0}}},
      {[&] { SoulRequests::sendExploreOneKey(SoulRequests::OneKey::Sell); }, "exp.sellall", {}},
      {[&] { SessionRequests::sendHandshakeRequest(); }, "test.a", {}},
  };
  // Each row is emptied from the record by expectSent, so a request too many shows up at the row
  // that caused it.
  for (const auto& [send, command, params] : cases) {
    send();
    expectSent(command, params);
  }
}

TEST_F(Wire, WhatCannotSucceedIsNotSent) {
  // 15 was accepted in the table above, so 16 is the first position too far. These three calls are
  // dropped before they reach the wire.
  ShopRequests::sendEquBuy(16);
  ShopRequests::sendEquBuy(-1);
  RoomsRequests::sendRoomJoin(0);
  EXPECT_THAT(sent(), IsEmpty());

  // One plain prop at position 0 is all the bag holds. Crafting with it and wearing it are both
  // refused, each with a warning of its own.
  place<EmhProp>(game.bag.bagItems, 0);
  ForgeRequests::sendEquCraft1(0, 0, 1);
  expectRefused("common_12");
  BagRequests::sendEquEquip(0, 0);
  expectRefused("equ.equip_11");
}

TEST_F(Wire, AWeaponNeedsItsLevelAndACoatOfItsClass) {
  auto& sword = place<EmhEquipment>(game.bag.bagItems, 0);
  // The leading 2 of the id is the class that the coat's weapon type has to match: the coat of set
  // 0 has 1, that of set 1 has 2.
  sword.iItemId = 2005;
  sword.iLevel = 20;
  place<EmhCoat>(game.bag.bodyItems, -10).iWeaponType = 1;
  place<EmhCoat>(game.bag.bodyItems, -20).iWeaponType = 2;

  // One level short. The call names set 1, whose coat fits, so only the level can be the reason.
  setVariables({{"level", 19}});
  BagRequests::sendEquEquip(0, 1);
  expectRefused("common_13");
  setVariables({{"level", 20}});
  // Level 20 is just enough, but set 0 has the wrong coat. The same call for set 1 then goes
  // through.
  BagRequests::sendEquEquip(0, 0);
  expectRefused("equ.equip_5");
  BagRequests::sendEquEquip(0, 1);
  expectSent("equ.equip", {{"pos", 0}, {"idx", 1}});
}

TEST_F(Wire, ASweepNeedsEnergy) {
  // Five is the least that will do, so 4 and 5 test both sides of the limit.
  setVariables({{"hp", 4}});
  AtlasRequests::sendAtlasRepeatFight(101, true);
  expectRefused("no_energy");
  setVariables({{"hp", 5}});
  AtlasRequests::sendAtlasRepeatFight(101, true);
  expectSent("atlas.repfight", {{"sel", 101}, {"sell", true}});
}

TEST_F(Wire, RepeatedChecksNameTheOrderOfTheFirstAndAreCounted) {
  // A count left from earlier checks. Naming an order starts afresh, and the two calls without a
  // name bring it to 2, not 11.
  game.purchase.iapCheckRetries = 9;
  PurchaseRequests::sendIapCheckAndroid("A1");
  // Without an argument the order of the first call is sent again.
  PurchaseRequests::sendIapCheckAndroid();
  PurchaseRequests::sendIapCheckAndroid();
  exchange();
  EXPECT_EQ(server.received("iap.checkandroid"), std::vector(3, Object{{"oid", "A1"}}));
  EXPECT_EQ(game.purchase.iapCheckRetries, 2);
}

TEST_F(Wire, RoomsAreReadFromTheConnection) {
  RoomsRequests::sendRoomSubscribe(3);
  expectSent("room.subscribe", {{"map", 3}});
  // Room 4 differs from its own fields on purpose: the room is called Ada but lname says Owls, and
  // its user has connection id 80 but dbid 8. Room 5 has neither variables nor users.
  server.changeRooms(R"([
    {"subscribe": "map3"},
    {"add": {"id": 4, "name": "Ada", "group": "map3", "capacity": 3, "variables": {"lname": "Owls", "teampos": [9, 8]},
             "users": [{"id": 80, "name": "8", "variables": {"dbid": 8, "level": 30}}]}},
    {"add": {"id": 5, "name": "Bob", "group": "map3", "capacity": 3}},
    {"join": 4}])");
  exchange();
  // The events have changed the connection only; the model has no room until initRoomList reads
  // them.
  EXPECT_FALSE(game.rooms.getLastJoinedRoom());

  game.rooms.initRoomList();
  const auto room = game.rooms.getLastJoinedRoom();
  ASSERT_TRUE(room);
  EXPECT_EQ(room->leaderName, "Owls");
  EXPECT_THAT(room->teamPositions, ElementsAre(9, 8));
  // The user is found by dbid. No name variable was sent, so the name reads as null in spite of
  // the user's own name, 8, and the last field falls back to 0.
  EXPECT_THAT(room->getRoomUserById(8), testing::Optional(testing::FieldsAre(8, "null", 30, 0)));

  // The argument is a place in the list, not a room id. Place 0 is room 4, which the player is
  // already in, so nothing goes out; place 1 sends rid 5.
  RoomsRequests::sendRoomJoin(0);
  RoomsRequests::sendRoomJoin(1);
  expectSent("room.join", {{"rid", 5}});
  // Another map is already subscribed, so leaving it is all that is sent at this point.
  RoomsRequests::sendRoomSubscribe(4);
  expectSent("room.unsubscribe");
}

TEST_F(Wire, TheIconFollowsTheCoatsLevelUnlessThePlayerIsTransformed) {
  g_coatid_4 = {20007};
  // Upgrade level 27 is where a coat listed in g_coatid_4 changes its look, so icon 7 reads as 70.
  // The coat is in set 1 and counts because equidx is 1.
  place<EmhCoat>(game.bag.bodyItems, -20).iUpLevel = 27;
  setVariables({{"icon", 7}, {"icon2", 0}, {"equidx", 1}});
  EXPECT_EQ(game.getMyIntVar("icon"), 70);
  setVariables({{"icon2", 3}});
  EXPECT_EQ(game.getMyIntVar("icon"), 3);
  // With false the transformation is passed over and the player's own look comes back.
  EXPECT_EQ(game.getMyIntVar("icon", false), 70);
}

// Plain TEST, without the Wire fixture, so no server is running. The calls must return quietly,
// and a missing string reads as the word null, not as empty text.
TEST(NoConnection, EverythingReadsAsAbsent) {
  Connection::disconnectServer();
  SessionRequests::sendHandshakeRequest();
  model().rooms.initRoomList();
  EXPECT_TRUE(RoomsRequests::checkRoomGroups());
  EXPECT_EQ(client().getServerAddress(), "");
  EXPECT_EQ(client().getMyIntVar("gold"), 0);
  EXPECT_EQ(client().getMyStrVar("slogan"), "null");
}

TEST(Account, OnlyAnotherAccountDisplacesTheSavedRole) {
  // Lives for the whole test, so the account is saved to and read back from this folder.
  const MountedFolder folder;
  SessionState& session = model().session;
  session.accountInfo = {.roleId = "1001", .account = "ada", .accountPassword = "old"};
  session.roleLoginId = "1001";
  DataBase::saveLastLogin(session.accountInfo);

  // Same account with a new password: the role stays selected.
  Connection::saveAccountInfo("ada", "new");
  EXPECT_EQ(DataBase::readAccout().roleId, "1001");

  Connection::saveAccountInfo("bob", "his");
  const LastLogin saved = DataBase::readAccout();
  EXPECT_EQ(saved.account, "bob");
  EXPECT_EQ(saved.roleId, "");
  EXPECT_EQ(session.roleLoginId, "");
  // The account that was displaced is kept with its latest password, new, and not with the old one
  // it began with.
  EXPECT_THAT(DataBase::signedOutAccount(), testing::FieldsAre("ada", "new"));
}

}  // namespace
