/*
 * Drives a client through logins, losses, resumption, floods and room changes against a server
 * that the fixture provides. Network work and delivery are separate: the server can be settled
 * while the client still shows its old state, and pumping then hands the events over. A pump
 * returns the types of the new events in order and leaves the events themselves in a list for
 * closer checks. Most tests therefore cause something, pump, and compare the sequence.
 */
#include "platform/sfs/client.h"

#include <fstream>
#include <sstream>
#include "platform/engine/base/log.h"

#include "platform/sfs/frame.h"
#include "platform/sfs/link.h"
#include "platform/sfs/traffic.h"
#include "tests/platform/sfs/wired_client.h"

namespace sfs {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using GameClient = WiredClient;

TEST_F(GameClient, LogsInAndHearsOfItsVariablesOnlyInsideProcessEvents) {
  // Sent with no connection, this is dropped; the list of received commands further down does not
  // contain it.
  client->sendExtension("too.early", {});
  client->connect(server->host, server->gamePort());
  server->settle();
  // The server side has finished connecting, yet the client does not say so until its events are
  // processed.
  EXPECT_FALSE(client->isConnected());
  ASSERT_THAT(pump(), ElementsAre(Type::Connection));
  EXPECT_TRUE(events[0].success);

  client->login("1001", "role-1001", "Game1", {{"ver", 0}});
  ASSERT_THAT(pump(), ElementsAre(Type::Login, Type::UserVariablesUpdate));
  EXPECT_EQ(events[0].zone, "Game1");
  EXPECT_EQ(events[0].data["uid"], 1001);
  EXPECT_TRUE(events[1].user->isMe);
  EXPECT_THAT(server->receivedCommands(), ElementsAre("zone.handshake", "zone.game"));
  EXPECT_THAT(client->roomGroups(), IsEmpty());

  // An empty value removes its variable. The name is still reported among the changed ones.
  server->setVariables({{"gold", 7}, {"dbid", 1001}, {"slogan", Value()}});
  server->settle();
  EXPECT_NE(client->mySelf()->variables["gold"], 7);
  // The new value is in place before the listeners are called, so a listener may read it from the
  // user.
  client->addEventListener(Type::UserVariablesUpdate,
                           [&](const Event&) { EXPECT_EQ(client->mySelf()->variables["gold"], 7); });
  ASSERT_THAT(pump(), ElementsAre(Type::UserVariablesUpdate));
  EXPECT_THAT(events[0].changedVars, ElementsAre("gold", "dbid", "slogan"));
  EXPECT_FALSE(client->mySelf()->variables.contains("slogan"));

  client->logout();
  EXPECT_THAT(pump(), ElementsAre(Type::Logout));
  EXPECT_EQ(client->mySelf(), nullptr);
}

TEST_F(GameClient, ARefusedLoginSaysWhy) {
  connect();
  // Used three times on a single connection, so a refused login must leave the client connected
  // and able to try again.
  auto refusal = [&](const char* password, const char* zone) {
    client->login("1001", password, zone, {});
    EXPECT_THAT(pump(), ElementsAre(Type::LoginError));
    return events.at(0).errorMessage;
  };
  EXPECT_THAT(refusal("guess", "Game1"), HasSubstr("Wrong password"));
  EXPECT_THAT(refusal("role-1001", "Nowhere"), HasSubstr("Zone"));
  server->refuseNextLogin(LoginError::ServerText, "serverfull");
  EXPECT_EQ(refusal("", "Register"), "serverfull");
}

TEST_F(GameClient, LargeMessagesCrossBothWaysInOrder) {
  logIn();
  Bytes noise(300000);
  // Unsigned arithmetic wraps at 32 bits and the shift keeps the top eight as a byte. The sequence
  // is the same in every run and compresses badly, so the message stays large on the wire.
  std::ranges::generate(noise, [state = 1u]() mutable { return (state = state * 1664525 + 1013904223) >> 24; });
  server->answerNext("big.echo", R"({"data": "$data"})");
  client->sendExtension("big.echo", {{"data", noise}});
  client->sendExtension("small.one", {});
  pump();
  ASSERT_EQ(events.size(), 2);
  // Compared inside EXPECT_TRUE so that a mismatch does not print 300,000 bytes.
  EXPECT_TRUE(events[0].params["data"] == noise);
  EXPECT_EQ(events[1].cmd, "small.one");
}

TEST_F(GameClient, EachKindOfLossGivesOneEvent) {
  // In the second case the server has already hung up when the client disconnects, but the client
  // has not processed that yet, so its own disconnect gives the reason.
  const std::pair<std::function<void()>, const char*> losses[] = {
      {[&] { client->disconnect(), client->disconnect(); }, "manual"},
      {[&] { server->dropConnections(), server->settle(), client->disconnect(); }, "manual"},
      {[&] { server->dropConnections(); }, "unknown"},
      {[&] { server->kick(DisconnectReason::Idle); }, "idle"},
  };
  for (const auto& [cause, reason] : losses) {
    logIn();
    cause();
    ASSERT_THAT(pump(), ElementsAre(Type::ConnectionLost)) << reason;
    EXPECT_EQ(events[0].reason, reason);
    EXPECT_FALSE(client->isConnected());
    // Once the loss is reported, sending and disconnecting again must add no event, however long
    // the client is pumped.
    client->sendExtension("too.late", {});
    client->disconnect();
    EXPECT_THAT(pump(60), IsEmpty());
    EXPECT_EQ(server->connectionCount(), 0);
  }
}

TEST_F(GameClient, AConnectThatIsRefusedOrUnansweredFails) {
  server->setReachable(false);
  client->connect(server->host, server->gamePort());
  ASSERT_THAT(pump(), ElementsAre(Type::Connection));
  EXPECT_FALSE(events[0].success);

  server->setReachable(true);
  // The connection itself succeeds and the handshake goes unanswered, so the timeout has to cover
  // the handshake as well.
  server->hold("zone.handshake");
  connect();
  // Nothing may come before the last second of the timeout, and the failure must come within it.
  EXPECT_THAT(pump(Client::connectTimeoutSeconds - 1), IsEmpty());
  ASSERT_THAT(pump(1), ElementsAre(Type::Connection));
  EXPECT_FALSE(events[0].success);
  EXPECT_EQ(server->connectionCount(), 0);
}

TEST_F(GameClient, ResumesInsideItsWindowAndSendsWhatWaited) {
  logIn();
  client->setReconnectionSeconds(5);
  server->setReachable(false);
  // With true the server keeps the session, so that it can be resumed; without it the session is
  // forgotten.
  server->dropConnections(true);
  EXPECT_THAT(pump(), IsEmpty());
  // While the window is open the client still counts as connected and holds what is sent until the
  // link is back.
  EXPECT_TRUE(client->isConnected());
  client->sendExtension("sys.teach", {{"step", 4}});
  server->setReachable(true);
  EXPECT_THAT(pump(2), ElementsAre(Type::ConnectionResume, Type::UserVariablesUpdate, Type::ExtensionResponse));
}

TEST_F(GameClient, ReportsTheLossWhenTheWindowEndsOrTheSessionIsForgotten) {
  client->setReconnectionSeconds(5);
  logIn();
  // The server can be reached but no longer knows the session, so the loss is reported without
  // waiting for the window to end.
  server->dropConnections();
  EXPECT_THAT(pump(), ElementsAre(Type::ConnectionLost));

  logIn();
  server->setReachable(false);
  server->dropConnections(true);
  pump();
  // Four seconds of the five pass quietly, and the fifth brings the loss.
  EXPECT_THAT(pump(4), IsEmpty());
  EXPECT_THAT(pump(1), ElementsAre(Type::ConnectionLost));
}

TEST_F(GameClient, ReplacedFromInsideItsOwnListenerItDeliversNothingMoreAndCloses) {
  logIn();
  // Replaces the client while it is still calling its listeners. Neither the second listener nor
  // the second message may be reached afterwards.
  client->addEventListener(Type::ExtensionResponse, [&](const Event&) { replaceClient(); });
  client->addEventListener(Type::ExtensionResponse, [](const Event&) { ADD_FAILURE(); });
  server->push("first.push", {});
  server->push("second.push", {});
  EXPECT_THAT(pump(), ElementsAre(Type::ExtensionResponse));
  EXPECT_EQ(server->connectionCount(), 0);
}

TEST_F(GameClient, SkipsAnUnknownActionButEndsAtAMalformedFrame) {
  logIn();
  client->setReconnectionSeconds(5);
  std::string log;
  const auto previous = engine::setLogListener([&](std::string_view line) { log += line; });
  // This frame is well formed and its action is merely unknown, so the stream stays in step and
  // the next message is read.
  server->sendRaw(*encodeFrame({static_cast<Action>(77), {}}));
  server->push("still.heard", {});
  // A header with the length 1, then a payload of 0x13, which is no value type. Where the next
  // frame begins can no longer be relied on, so the link ends.
  server->sendRaw({0x80, 0, 1, 0x13});
  server->push("never.heard", {});
  EXPECT_THAT(pump(), ElementsAre(Type::ExtensionResponse, Type::ConnectionLost));
  engine::setLogListener(previous);
  EXPECT_THAT(log, HasSubstr("unknown action 77"));
  EXPECT_THAT(log, HasSubstr("an unknown type at offset"));
  // A single handshake shows that the client did not try to resume after the malformed frame,
  // although its window was set.
  EXPECT_EQ(server->received("zone.handshake").size(), 1);
}

TEST_F(GameClient, AFloodOfSmallFramesThatInflateIsALoss) {
  logIn();
  // Zeros shrink to very little on the wire, so it is the inflated size, half the largest payload
  // each time, that has to be counted. Three messages arrive before the loss.
  for (int count = 0; count < 5; ++count) server->push("large.push", {{"data", Bytes(largestPayload / 2)}});
  EXPECT_EQ(pump().back(), Type::ConnectionLost);
  EXPECT_EQ(events.size(), 4);
}

TEST_F(GameClient, ALoginThatCannotBeSentOrNamesNoUserIsALoss) {
  const std::pair<const char*, std::function<void()>> faults[] = {
      {"a handshake whose messages cannot hold a login",
       [&] {
         // Limits messages to 16 bytes, which a login cannot fit into.
         server->answerNext("zone.handshake", {{"ms", 16}});
       }},
      {"a user id that is a text", [&] { server->answerNext("zone.game", R"({"!id": "1001"})"); }},
  };
  for (const auto& [fault, cause] : faults) {
    cause();
    connect();
    client->login(sandbox::veteran::userName, sandbox::veteran::password, sandbox::veteran::zone, {});
    ASSERT_THAT(pump(), ElementsAre(Type::ConnectionLost)) << fault;
    EXPECT_EQ(events[0].reason, "unknown");
    EXPECT_FALSE(client->isConnected());
    EXPECT_EQ(server->connectionCount(), 0);
  }
}

TEST_F(GameClient, TakesABurstOverSeveralCallsAndCountsAFloodByItsMessages) {
  logIn();
  const int burst = Client::mostMessagesPerCall + 10;
  for (int number = 0; number < burst; ++number) server->push("chat.line", {{"n", number}});
  server->settle();
  // The events are collected by hand from here on, and those of the login must not be counted.
  events.clear();
  // Stops at the limit and leaves ten messages, which the next call delivers. No message is lost
  // or moved: the last one carries the number burst - 1.
  client->processEvents();
  EXPECT_EQ(events.size(), Client::mostMessagesPerCall);
  EXPECT_TRUE(client->isBehind());
  client->processEvents();
  ASSERT_EQ(events.size(), burst);
  EXPECT_EQ(events.back().params["n"], burst - 1);
  EXPECT_FALSE(client->isBehind());

  // Tiny messages, far below the bytes that may wait, but too many of them.
  for (std::size_t number = 0; number <= Link::largestBacklogMessages; ++number) server->push("chat.line", {});
  EXPECT_EQ(pump().back(), Type::ConnectionLost);
  EXPECT_LE(events.size(), Link::largestBacklogMessages + 1);
}

/// The kernel's own timer shows the probes of a quiet link armed: a vanished peer cannot be seen any other way here.
TEST_F(GameClient, ProbesAQuietLinkWellInsideTheHeartbeat) {
  logIn();
  const std::vector<Traffic> sockets = trafficMeter()->socketsTo(server->gamePort());
  ASSERT_EQ(sockets.size(), 1);
  // The kernel writes an address as hexadecimal digits, a colon and the port: "0100007F:1F90"
  // gives 0x1F90 = 8080.
  const auto portOf = [](const std::string& address) {
    return std::stoi(address.substr(address.find(':') + 1), nullptr, 16);
  };
  constexpr std::string_view established = "01";
  std::ifstream table("/proc/net/tcp");
  std::string line;
  // The first line holds the column titles.
  std::getline(table, line);
  std::optional<std::pair<int, long>> timer;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local, remote, state, queues, timerField;
    fields >> slot >> local >> remote >> state >> queues >> timerField;
    // Both ends of a loopback connection are in the table, so the local and the remote port must
    // both match to find the client's end.
    if (portOf(local) != sockets[0].localPort || portOf(remote) != server->gamePort() || state != established) continue;
    // The field holds two digits for the kind of timer, a colon and the ticks left, all
    // hexadecimal: "02:000005DC" is kind 2 with 1500 ticks, or 15 seconds.
    timer = {std::stoi(timerField.substr(0, 2), nullptr, 16), std::stol(timerField.substr(3), nullptr, 16)};
  }
  ASSERT_TRUE(timer);
  constexpr int keepAliveTimer = 2;
  constexpr long ticksPerSecond = 100;
  EXPECT_EQ(timer->first, keepAliveTimer);
  EXPECT_GT(timer->second, 0);
  EXPECT_LE(timer->second, 20 * ticksPerSecond);
}

TEST_F(GameClient, FollowsRoomsAndWhoIsInThem) {
  logIn();
  server->changeRooms(R"([
    {"add": {"id": 7, "name": "Brynja", "group": "map3", "variables": {"lname": "Wolves"},
             "users": [{"id": 2, "variables": {"nickname": "Brynja"}}]}},
    {"add": {"id": 8, "group": "map4"}}])");
  // Neither group is subscribed yet, so the rooms stay unreported.
  EXPECT_THAT(pump(), IsEmpty());
  client->subscribeRoomGroup("map3");
  pump();
  EXPECT_THAT(client->roomGroups(), ElementsAre("map3"));
  ASSERT_EQ(client->roomList().size(), 1);
  EXPECT_EQ(client->roomList()[0]->variables["lname"], "Wolves");
  EXPECT_EQ(client->roomList()[0]->userCount, 1);
  EXPECT_EQ(client->roomList()[0]->capacity, 3);

  client->joinRoom(7);
  ASSERT_THAT(pump(), ElementsAre(Type::RoomJoin));
  // Entering and leaving give two events each, the exit or entry and the new count; the other four
  // changes give one each, eight in all.
  server->changeRooms(R"([{"enter": {"id": 3}}, {"variables": {"teampos": [3, 1001]}}, {"exit": 2},
                          {"user": 3, "variables": {"level": 9}}, {"add": {"id": 9, "group": "map3"}}, {"remove": 9}])");
  EXPECT_THAT(pump(),
              ElementsAre(Type::UserEnterRoom, Type::UserCountChange, Type::RoomVariablesUpdate, Type::UserExitRoom,
                          Type::UserCountChange, Type::UserVariablesUpdate, Type::RoomAdd, Type::RoomRemove));
  const Room& room = *client->lastJoinedRoom();
  // User 2 was there, then this client and user 3 came and user 2 left, which leaves two in the
  // order of their arrival.
  ASSERT_EQ(room.users.size(), 2);
  // The room holds the client's own user object, not a copy, so a change to one is seen through
  // the other.
  EXPECT_EQ(room.users[0].get(), client->mySelf());
  EXPECT_EQ(room.users[1]->variables["level"], 9);
  EXPECT_EQ(room.variables["teampos"], (Array{3, 1001}));

  server->sendRaw(*encodeFrame({Action::UserLost, {{"u", 3}}}));
  // Ends the interest in the group, but the room that the client is in stays listed until it
  // leaves.
  client->unsubscribeRoomGroup("map3");
  EXPECT_THAT(pump(), ElementsAre(Type::UserExitRoom));
  EXPECT_EQ(client->roomList().size(), 1);
  client->leaveRoom();
  EXPECT_THAT(pump(), ElementsAre(Type::UserExitRoom));
  EXPECT_EQ(client->lastJoinedRoom(), nullptr);
  EXPECT_THAT(client->roomList(), IsEmpty());
}

}  // namespace
}  // namespace sfs
