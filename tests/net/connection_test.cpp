/*
 * Drives the client from dialling through login into the game, against a practice server told
 * beforehand to drop, hold, refuse or misanswer a step. A test then lets time run and checks what
 * the server received, which events fired and what the scene shows: boxes, banners or the waiting
 * overlay. Connected swaps the home, menu and login scenes for empty ones, so that an arrival is
 * told by type. EnteringHome keeps the real home screen, for losses that strike while it opens.
 */
#include <fmt/format.h>

#include "app/comnet_server_layer.h"
#include "app/global_event.h"
#include "client/arena/arena_requests.h"
#include "client/atlas/atlas.h"
#include "client/player/player.h"
#include "client/purchase/purchase.h"
#include "client/session/session.h"
#include "client/tower/tower_requests.h"
#include "core/config/equipment.h"
#include "core/connection_hold.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "core/store/accounts.h"
#include "game/native_entry.h"
#include "net/send.h"
#include "screens/home/hub/home_layer.h"
#include "tests/support/game/game.h"
#include "ui/prompt/notification_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/prompt/waiting_layer.h"
#include "ui/router/route_table.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

std::string warning(std::string_view key) { return word("warningWord.plist", key); }

// An empty layer for a scene. The id is part of the type, so shown and waitFor can tell a landing
// at home from one in the menu.
template <SceneId id>
struct Landing : UILayer {};

template <SceneId id>
void landOn() {
  routeTable().replace(id, [](SceneId) { return Utility::createScene(createScreen<Landing<id>>()); });
}

/// Signed in, with bare stand-ins for the scenes that the connection leads to.
class Connected : public SignedIn {
 protected:
  Connected() {
    landOn<SceneId::Home>();
    landOn<SceneId::MainMenu>();
    landOn<SceneId::MainLogin>();
  }

  // Dials the veteran's server for an existing role; a new role passes true instead. It returns
  // before the login is through, so callers settle or wait afterwards.
  static void reconnect() { Connection::connectToGameServerById(sandbox::veteran::serverId, false); }

  static int openBoxes() {
    return static_cast<int>(
        std::ranges::count_if(scene().children(), [](Node* node) { return dynamic_cast<NotificationLayer*>(node); }));
  }

  // Expects the warning that wordKey names, and that a request sent over the lost connection adds
  // neither a second box nor the overlay. Confirming the box must lead back into the game, so a
  // loop can call this for one fault after another and start the next round connected.
  void expectOneRetryBoxAndThenAWorkingGame(std::string_view wordKey) {
    waitUntil([] { return !shownWarning().empty(); });
    EXPECT_EQ(shownWarning(), warning(wordKey));
    TowerRequests::sendTowerGetInfo();
    EXPECT_EQ(openBoxes(), 1);
    EXPECT_FALSE(isWaiting());

    server.setReachable(true);
    // Read for its side effect: firedEvents hands over the events since the last read, so the
    // login_succeed found below comes from this retry.
    firedEvents();
    confirm();
    settle();
    EXPECT_THAT(firedEvents(), Contains("login_succeed"));
    EXPECT_EQ(session.netStatus, NetStatus::InGame);
    EXPECT_TRUE(shown<Landing<SceneId::Home>>());
    EXPECT_FALSE(isWaiting());
  }

  SessionState& session = model().session;
};

TEST_F(Connected, TheLoginGoesFromTheZoneThroughTheVariablesToHome) {
  // An impossible page count, so that a positive one below proves that this login set it.
  g_equ_iMaxBagPage = -1;
  reconnect();
  settle();
  EXPECT_THAT(server.receivedCommands(), testing::IsSupersetOf({"zone.game", "sys.init"}));
  const sfs::Object login = lastRequest("zone.game");
  EXPECT_EQ(login["user"], "1001");
  EXPECT_EQ(login["udid"], client().getDeviceId());
  EXPECT_GT(g_equ_iMaxBagPage, 0);
  EXPECT_EQ(model().player.loginVars.numbers["level"], 75);
  EXPECT_EQ(DataBase::readAccout().rolePassword, sandbox::veteran::password);
  EXPECT_TRUE(shown<Landing<SceneId::Home>>());
  EXPECT_FALSE(isWaiting());
}

TEST_F(Connected, ADropAtAnyStepEndsInOneRetryBox) {
  // Pairs a step with the key of its warning: "1" for a connection lost during the handshake, "0"
  // for one lost later.
  const std::pair<std::string_view, std::string_view> steps[] = {
      {"zone.handshake", "1"}, {"zone.game", "0"}, {"sys.init", "0"}};
  for (const auto& [step, wordKey] : steps) {
    SCOPED_TRACE(step);
    server.dropOnNext(step);
    reconnect();
    expectOneRetryBoxAndThenAWorkingGame(wordKey);
  }

  // The request that the old connection left unanswered must not hold the overlay either.
  server.hold("arena.getinfo");
  // Leaves a wait open while the connection is replaced. With the server out of reach, the new
  // attempt fails before a handshake, hence the key "1".
  ArenaRequests::sendArenaGetInfo();
  server.setReachable(false);
  reconnect();
  expectOneRetryBoxAndThenAWorkingGame("1");

  server.dropOnNext("tower.getinfo");
  TowerRequests::sendTowerGetInfo();
  expectOneRetryBoxAndThenAWorkingGame("0");
}

TEST_F(Connected, AnEntryThatGoesQuietOrWrongHalfwayEndsInOneRetryBox) {
  struct Step {
    const char* fault;
    std::function<void()> cause;
    // True where the server just stays silent, so that nothing but the client's own time limit can
    // end the wait.
    bool isQuiet;
  };
  const Step steps[] = {
      {"no login reply", [&] { server.hold("zone.game"); }, true},
      {"no variables", [&] { server.answerNext("zone.game", R"({"!novariables": true})"); }, true},
      {"no answer to sys.init", [&] { server.hold("sys.init"); }, true},
      {"a user id that is a text", [&] { server.answerNext("zone.game", R"({"!id": "1001"})"); }, false},
      {"a handshake too small for the login",
       [&] {
         server.answerNext("zone.handshake", {{"ms", 16}});
       },
       false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.fault);
    step.cause();
    reconnect();
    if (step.isQuiet) {
      // A quiet step may not give up early: no box until one second before the time limit. The
      // wait below allows two seconds more, so the box has to come within a second of the limit on
      // either side.
      EXPECT_FALSE(driver.waitUntil([] { return !shownWarning().empty(); }, WaitingLayer::timeOutSeconds - 1));
    }
    waitUntil([] { return !shownWarning().empty(); }, 2);
    // Both are released whichever step ran, as the retry needs answers to zone.game and sys.init.
    server.release("zone.game");
    server.release("sys.init");
    expectOneRetryBoxAndThenAWorkingGame("0");
  }
}

TEST_F(Connected, RefusalsByTheThousandShowEachTextOnceAndOnlyTheNewestFew) {
  for (int count = 0; count < 1000; ++count) server.push("tower.getinfo", {{"ret", 99}});
  settle();
  EXPECT_EQ(openBoxes(), 1);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "error0") + "Code:99");

  // Ten codes make ten different texts, yet three boxes stay open in all, counting what the first
  // burst left.
  for (int code = 100; code < 110; ++code) server.push("well.unknown", {{"ret", code}});
  settle();
  EXPECT_EQ(openBoxes(), 3);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "error0") + "Code:109");

  // A box that offers a way on is never held back by them.
  server.dropConnections();
  waitUntil([] { return shownWarning() == warning("0"); });
  EXPECT_EQ(openBoxes(), 4);
}

TEST_F(Connected, BannersByTheThousandShowEachTextOnceAndOnlyTheNewestFew) {
  const auto banners = [] {
    std::vector<std::string> texts;
    for (Node* node : scene().children()) {
      const auto* banner = dynamic_cast<NotificationLayer*>(node);
      if (banner && banner->notification().type == NotificationType::Info)
        texts.push_back(banner->notification().message);
    }
    return texts;
  };
  const std::string mail = word("infoWord.plist", "info_0");
  // Bursts of mail from a friend, each while the banner of the one before is still in sight.
  for (int burst = 0; burst < 10; ++burst) {
    for (int count = 0; count < 200; ++count) server.pushSample("rec.budmsg");
    settle();
    EXPECT_THAT(banners(), ElementsAre(mail)) << burst;
    wait(0.5);
  }

  // Ten lines with no time passing in between, so the limit of three must hold at once and not a
  // frame later.
  for (int line = 0; line < 10; ++line) Utility::showInfo(fmt::format("line {}", line));
  EXPECT_THAT(banners(), ElementsAre("line 7", "line 8", "line 9"));
  // Banners leave by themselves, and the last one leaves the scene as it was.
  wait(5);
  EXPECT_THAT(banners(), IsEmpty());
  EXPECT_EQ(openBoxes(), 0);
}

TEST_F(Connected, ARefusedLoginLeadsToTheMenuOrStartsOver) {
  session.roleLoginPassword = "wrong";
  reconnect();
  waitUntil([] { return !shownWarning().empty(); });
  EXPECT_THAT(shownWarning(), testing::HasSubstr("Wrong password"));
  waitFor<Landing<SceneId::MainMenu>>();
  EXPECT_EQ(session.netStatus, NetStatus::GameLoginRefused);

  server.refuseNextLogin(sfs::LoginError::UnknownZone, "Game1");
  reconnect();
  waitFor<Landing<SceneId::MainLogin>>();
  EXPECT_EQ(server.received("web.servers").size(), 1);
}

TEST_F(Connected, AServerThatIsShutOrUnknownIsNotDialled) {
  // Closed turns away the call with true, the one for a new role. The fixture starts connected, so
  // the check below also shows that the old connection is gone.
  session.servers.front().status = ServerStatus::Closed;
  Connection::connectToGameServerById(session.loginServerId, true);
  settle();
  EXPECT_FALSE(client().isServerConnected());

  reconnect();  // It is closed to new roles only.
  waitFor<Landing<SceneId::Home>>();

  Connection::connectToGameServerById(12, false);
  EXPECT_FALSE(isWaiting());
  // The warning goes along to the screen that the player is sent to.
  waitFor<Landing<SceneId::MainLogin>>();
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "login_err_notexist", 12));
  EXPECT_EQ(session.netStatus, NetStatus::LoggedOut);
}

TEST_F(Connected, ARoleListWarnsOfMaintenanceOnceHoweverManyServerListsCameBefore) {
  fire(event::loginMaster, true);
  fire(event::loginMaster, true);
  waitFor<Landing<SceneId::MainLogin>>();
  session.isAutoLogined = false;
  session.accountInfo.serverId = session.servers.front().id;
  session.servers.front().status = ServerStatus::Maintenance;
  fire(event::loginGetRole, 0);
  EXPECT_EQ(shownWarning(), warning("login_err_maintain"));
  EXPECT_EQ(openBoxes(), 1);
}

TEST_F(Connected, ARoleIsRegisteredAndEnteredOverOneConnection) {
  session.servers.front().registerZone = "Register";
  Connection::saveAccountInfo("marrow", "secret");
  session.createRoleName = "Newcomer";
  session.createRoleKind = 2;

  server.answerNext("zone.register", {{"ret", 15}});
  Connection::connectToGameServerById(session.loginServerId, true);
  settle();
  EXPECT_EQ(shownWarning(), warning("role_name_exist"));
  EXPECT_THAT(firedEvents(), Contains("create_role_fail"));

  Connection::connectToGameServerById(session.loginServerId, true);
  waitFor<Landing<SceneId::Home>>();
  // An account saved through saveAccountInfo is not sent as the user. In the next test the user
  // comes from the account zone, and is sent.
  EXPECT_EQ(lastRequest("zone.register")["user"], "");
  EXPECT_EQ(client().getMyStrVar("nickname"), "Newcomer");
  EXPECT_EQ(DataBase::readAccout().account, "marrow");
}

TEST_F(Connected, AnAppStoresUserFromTheAccountZoneIsTheAccountThatMakesTheRole) {
  // A refusal that still carries uin and token. Both must be kept although the login failed.
  server.answerNext("zone.master", {{"ret", 99}, {"uin", "store-7"}, {"token", "store-token"}});
  reconnect();
  // The status decides which zone the attempt logs into. It is set after dialling and before any
  // time runs, so this connection asks zone.master and not zone.game.
  Connection::setNetStatus(NetStatus::ConnectingForRoles);
  waitUntil([] { return !shownWarning().empty(); });
  settle();
  clearPrompts();
  EXPECT_EQ(session.s360token, "store-token");
  EXPECT_EQ(DataBase::readAccout().account, "store-7");

  session.servers.front().registerZone = "Register";
  session.createRoleName = "Newcomer";
  Connection::connectToGameServerById(session.loginServerId, true);
  waitFor<Landing<SceneId::Home>>();
  EXPECT_EQ(lastRequest("zone.register")["user"], "store-7");
}

TEST_F(Connected, ARefusedRegistrationTellsTheCreationScreenWhy) {
  session.servers.front().registerZone = "Register";
  // Pairs the server's text with the event it causes. The match is exact: "serverfull" is passed
  // on as a reason, while "server full" with a space falls back to login_fail.
  const std::pair<std::string_view, std::string_view> refusals[] = {{"serverfull", "register_fail:serverfull"},
                                                                    {"nameexisted", "register_fail:nameexisted"},
                                                                    {"server full", "login_fail"}};
  for (const auto& [text, event] : refusals) {
    SCOPED_TRACE(text);
    server.refuseNextLogin(sfs::LoginError::ServerText, text);
    Connection::connectToGameServerById(session.loginServerId, true);
    settle();
    EXPECT_THAT(firedEvents(), Contains(event));
    EXPECT_EQ(session.netStatus, NetStatus::ConnectingToRegister);
    EXPECT_FALSE(isWaiting());
  }
}

TEST_F(Connected, TheAccountZoneAnswersWithItsOwnWarnings) {
  // Code 2 has to come first. It keeps the connection and leaves snowEnabled alone, while the
  // other codes take the 1 from the reply, and nothing in the loop turns it off again.
  const std::pair<int, std::string_view> refusals[] = {{2, "login_master_checkfail"},
                                                       {11, "version_low"},
                                                       {20, "account_pwd_wrong"},
                                                       {21, "account_invalid"},
                                                       {99, "login_master_fail"}};
  for (const auto& [code, wordKey] : refusals) {
    SCOPED_TRACE(code);
    clearPrompts();
    server.answerNext("zone.master", {{"ret", code}, {"snow", 1}});
    reconnect();
    Connection::setNetStatus(NetStatus::ConnectingForRoles);
    waitUntil([] { return !shownWarning().empty(); });
    EXPECT_EQ(shownWarning(), warning(wordKey));
    settle();
    EXPECT_EQ(client().isServerConnected(), code == 2);
    EXPECT_EQ(session.snowEnabled, code != 2);
  }
}

TEST_F(Connected, ChangingRoleOnAShutServerEndsInTheMenu) {
  open(SceneId::ChangeRole);
  EXPECT_EQ(server.received("zone.logout").size(), 1);
  EXPECT_TRUE(shown<Landing<SceneId::Home>>());

  session.servers.front().status = ServerStatus::Maintenance;
  openScene(SceneId::ChangeRole);
  waitUntil([] { return !shownWarning().empty(); });
  EXPECT_EQ(shownWarning(), warning("reg_err_maintain"));
  dismiss();
  waitFor<Landing<SceneId::MainMenu>>();
}

TEST_F(Connected, OnlyTheHomeScreenGivesUpTheConnectionInTheBackground) {
  connectionHold::release();  // as the real home screen leaves it
  // StageMap must keep its connection through a second in the background. Home must drop its own
  // and win it back in the foreground, which accounts for the single sys.init counted at the end.
  for (const SceneState state : {SceneState::StageMap, SceneState::Home}) {
    session.sceneState = state;
    NativeEntry::enterBackground();
    wait(1);
    EXPECT_EQ(server.connectionCount(), state == SceneState::Home ? 0 : 1);
    NativeEntry::enterForeground();
    settle();
    EXPECT_EQ(session.netStatus, NetStatus::InGame);
    EXPECT_EQ(shownWarning(), "");
  }
  EXPECT_EQ(server.received("sys.init").size(), 1);
}

TEST_F(Connected, OnlyTheReconnectSceneThatIsToldToConnectsAndThenOnceAndLeadsHome) {
  session.accountInfo.serverId = sandbox::veteran::serverId;
  Connection::setNetStatus(NetStatus::LoggedOut);
  Connection::disconnectServer();
  openScene(SceneId::ReconnectWaiting);
  waitFor<ComnetServerLayer>();
  wait(3);
  EXPECT_EQ(server.received("zone.game").size(), 0);
  EXPECT_TRUE(shown<ComnetServerLayer>());

  openScene(SceneId::Reconnect);
  waitFor<Landing<SceneId::Home>>();
  EXPECT_EQ(server.received("zone.game").size(), 1);
}

TEST_F(Connected, TheHeartbeatAndThePurchaseCheckKeepTheirTimes) {
  model().purchase.iapOrderId = "order-7";
  model().purchase.ischeckIap = true;
  // Held, so that the check stays unanswered: it goes out once and is not repeated in the two
  // minutes that follow.
  server.hold("iap.checkandroid");
  // Brackets the three seconds of the purchase check: nothing at 2.9, the request by 3.1.
  wait(2.9);
  EXPECT_THAT(server.receivedCommands(), IsEmpty());
  wait(0.2);
  EXPECT_THAT(server.receivedCommands(), ElementsAre("iap.checkandroid"));
  // Two heartbeats fall within about 123 seconds. Unlike firedEvents, receivedCommands keeps what
  // earlier reads saw, so the whole list is compared.
  wait(120);
  EXPECT_THAT(server.receivedCommands(), ElementsAre("iap.checkandroid", "test.a", "test.a"));
}

TEST_F(Connected, ALackOfMoneyNeverReachesAHandler) {
  // A row holds the command, the refusal's code, the key of the warning and the events that must
  // follow. An empty key means no warning: with code 7 an unknown command under lea. stays silent,
  // while one under team. or without a prefix gets error0.
  expectRefusals({{"auc.up", 14, "no_money", {"fail"}},
                  {"atlas.fight", 14, "no_gold_sys_mer", {"replay_battle_fail", "fail"}},
                  {"lea.unheardof", 7, ""},
                  {"team.unheardof", 7, "error0"},
                  {"unheardof", 7, "error0"}});
}

TEST_F(Connected, TheOverlayLastsUntilTheReplyEvenOfAnUnknownCommand) {
  server.hold("lea.unheardof");
  NetPort::sendMessage({}, RequestKind::Extension, "lea.unheardof");
  wait(1);
  EXPECT_TRUE(isWaiting());
  server.release("lea.unheardof");
  settle();
  EXPECT_FALSE(isWaiting());
}

TEST_F(Connected, AHandlerRunsWhileItsOverlayIsStillUp) {
  engine::Object owner;
  std::vector<bool> waitingInHandler;
  // Records the overlay at the moment the event fires. A single true proves that the handler ran
  // once and that the overlay came down after it.
  subscribe(owner, event::enterTower, [&] { waitingInHandler.push_back(isWaiting()); });
  TowerRequests::sendTowerGetInfo();
  settle();
  EXPECT_THAT(waitingInHandler, ElementsAre(true));
  EXPECT_FALSE(isWaiting());
}

TEST_F(Connected, ChangedVariablesFireTheirEventsOnceAndInOrder) {
  // The stars are given first and their event fires last, so the order of events does not follow
  // the order of the variables. star2 and star4 share one event.
  setVariables({{"star2", 1},
                {"star4", 1},
                {"repu", 3},
                {"atlas", 1203},
                {"gold", 1},
                {"level", 76},
                {"roleattr", sfs::Object{{"spe", 321}}}});
  EXPECT_THAT(firedEvents(),
              ElementsAre("refresh_roleinfo", "refresh_role_attr", "refresh_atlasinfo", "refresh_stars"));
  // 1203 is read as atlas 12 and level 3: the last two digits are the level.
  EXPECT_EQ(client().atlas.maxAtlasId, 12);
  EXPECT_EQ(client().atlas.maxLevelId, 3);
  EXPECT_EQ(client().player.myAttributes.spe, 321);
  // roleattr carried spe alone, and the attributes it leaves out must not fall to zero.
  EXPECT_GT(client().player.myAttributes.hp, 0);
}

/// The real home screen, which asks the server for much as it opens.
using EnteringHome = SignedIn;

// Cuts the connection at nine points on the way in, frames 0 to 64 in steps of eight. Wherever the
// cut falls, the box has to be on the home screen in the end and not lost with the scene before
// it.
TEST_F(EnteringHome, AConnectionLostOnTheWayLeavesItsOneRetryBoxOnTheHomeScreen) {
  // From the fade to the loading screen, through the loading, to the fade of the home screen.
  for (int frame = 0; frame <= 64; frame += 8) {
    SCOPED_TRACE(frame);
    openScene(SceneId::Home);
    frames(frame);
    server.dropConnections();
    waitFor<HomeLayer>();
    settle();
    EXPECT_EQ(shownWarning(), warning("0"));
    EXPECT_EQ(std::ranges::count_if(scene().children(),
                                    [](Node* node) { return dynamic_cast<NotificationLayer*>(node) != nullptr; }),
              1);
    confirm();
    waitFor<HomeLayer>();
    settle();
    EXPECT_TRUE(client().isServerConnected());
    EXPECT_TRUE(shownWarning().empty());
  }
}

}  // namespace
