// From the launch to the game server, over real HTTP and TCP.

#include <thread>

#include "client/session/session.h"
#include "core/constants/events/session.h"
#include "core/item_names.h"
#include "core/store/accounts.h"
#include "platform/engine/resource/plist.h"
#include "screens/home/hub/home_layer.h"
#include "screens/social/mail/notice_new_layer.h"
#include "startup/menu/main_menu_layer.h"
#include "startup/menu/role_row.h"
#include "startup/menu/server_list_layer.h"
#include "startup/sign_in/main_login_layer.h"
#include "tests/support/game/first_screens.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Newcomer : public FirstScreens {
 protected:
  Newcomer() : FirstScreens(sandbox::Player::New) {}

  // Leaves the role creation screen open; the tap on btn_new needs the role list up first, hence
  // the order.
  void reachRoleCreation() {
    launch();
    reachRoleList();
    tap("btn_new");
  }
};

using ReturningPlayer = FirstScreens;

// The answer is built with fmt, so doubled braces come out as single ones and only the quoted pair
// after "status" takes the number.
std::string serverListWithStatus(ServerStatus status) {
  return fmt::format(R"({{"serverlist": [{{"@": "firstServer", "id": "1", "port:text": "$server.port",
                                           "status": "{}"}}]}})",
                     static_cast<int>(status));
}

// The first run picks another server and creates a role; the second must reach the same role from
// what was saved, without asking for the role list.
TEST_F(Newcomer, CreatesARoleAndComesStraightBackToItOnTheNextRun) {
  reachRoleCreation();
  tap("btn_server");
  settle();
  tap(sandbox::allNamed("lab_server_name").front());
  tap("ServerListLayer/btn_close");
  EXPECT_EQ(textOf("lab_server"), "Frostgate");
  // The typed name has 22 characters and the expected nickname below is its first 12, "Brynhildr
  // of".
  fillIn("input_bg", "Brynhildr of the North");
  tap("btn_create");
  waitForLogin();

  EXPECT_THAT(server.receivedCommands(),
              testing::IsSupersetOf({"web.version", "web.servers", "web.roles", "web.create", "zone.game"}));
  EXPECT_EQ(lastRequest("web.create").getOr("sid", 0), 2);
  EXPECT_EQ(client().getMyStrVar("nickname"), "Brynhildr of");
  // Copied now, so that the search for traces at the end looks for the first run's password
  // whatever the relaunch does to the session.
  const std::string password = client().session.roleLoginPassword;

  // The first run did ask for web.roles, so without this the IsEmpty check on it below would fail.
  server.forgetReceived();
  relaunch();
  tapSignIn();
  waitForLogin();
  EXPECT_EQ(client().getMyStrVar("nickname"), "Brynhildr of");
  EXPECT_EQ(lastRequest("zone.game").getOr<std::string>("zone"), "Game2");
  EXPECT_THAT(server.received("web.roles"), IsEmpty());
  EXPECT_THAT(javaSide().calls("enterUncompObb"), IsEmpty());
  for (const std::string& secret : {password, javaSide().account.sign, javaSide().account.timestamp}) {
    expectNoTraceOf(secret);
  }
  expectNoTraceOf("practice<");
}

TEST_F(Newcomer, GetsTheCostumeInTheCentreHoweverTheCarouselWasTurned) {
  reachRoleCreation();
  const auto swipe = [&](float dx) {
    driver.press({480, 400});
    driver.moveTo({480 + dx, 400}, 0.05);
    driver.release();
  };
  // Coat names in carousel order, so a place in this list stands for a place on the carousel: coat
  // 25 is looked up as 20025.
  std::vector<std::string> names;
  for (const int coat : {25, 6, 1, 46, 16}) names.push_back(Utility::getCoatName(std::to_string(20000 + coat)));
  auto centre = std::ranges::find(names, textOf("lab_name")) - names.begin();

  // Far enough each way for every pedestal to wrap round.
  for (int turn = 0; turn < 22; ++turn) {
    // Ten turns left, then twelve right. Each left turn adds 1 to the place and each right turn
    // adds 4, which is one step back modulo 5. Starting at 0, the tenth turn is back at 0, the
    // eleventh gives 4 and the last ends at 3.
    const bool leftwards = turn < 10;
    swipe(leftwards ? -80 : 80);
    // Happens on turns 0, 7, 14 and 21, so the ignored swipe is tried both along with the turn and
    // against it.
    if (turn % 7 == 0) swipe(-80);  // too early, so it counts for nothing
    wait(0.4);
    centre = (centre + (leftwards ? 1 : 4)) % 5;
    ASSERT_EQ(textOf("lab_name"), names[centre]) << turn;
  }
  // The refusal keeps the flow from going on to a login; only the request it answers matters here.
  server.answerNext("web.create", {{"ret", 15}});
  tap("btn_create");
  settle();
  // The request carries the short coat number, so 20000 is added back before the name is looked
  // up.
  EXPECT_EQ(Utility::getCoatName(std::to_string(20000 + lastRequest("web.create").getOr("icon", 0))), names[centre]);
}

TEST_F(Newcomer, CanTryAgainAfterEveryKindOfRefusedRole) {
  reachRoleCreation();
  // Prompts are cleared each time so that the next refusal is judged by its own warning, and the
  // button can be tapped again.
  const auto expectRefusal = [&](std::string_view warning) {
    tap("btn_create");
    settle();
    EXPECT_EQ(shownWarning(), warningWord(warning));
    clearPrompts();
  };
  fillIn("input_bg", "");
  expectRefusal("role_name_empty");
  fillIn("input_bg", "Typed");

  // This refusal comes before the tap has returned.
  model().session.servers.front().status = ServerStatus::Closed;
  expectRefusal("reg_err_close");
  // Reopened because the closed server stops the attempt with its own warning, and the next two
  // refusals have to come from the answers queued for web.create.
  model().session.servers.front().status = ServerStatus::Open;
  server.answerNext("web.create", {{"ret", 15}});
  expectRefusal("role_name_exist");
  server.answerNext("web.create", {{"!body", "<html>"}});
  expectRefusal("connect_master_fail");
  // After the answer that the name exists, the next request goes out under a name other than the
  // typed one.
  EXPECT_NE(lastRequest("web.create").getOr<std::string>("name"), "Typed");

  // Twelve characters, the length the first test's name is cut to, so it can come back whole.
  // Pasted unescaped into JSON it would end the name and add a sid of 2; the sid of 1 below shows
  // that it stayed text.
  const std::string awkward = R"(","sid":2 %#)";
  fillIn("input_bg", awkward);
  tap("btn_create");
  waitForLogin();
  EXPECT_EQ(client().getMyStrVar("nickname"), awkward);
  EXPECT_EQ(lastRequest("web.create").getOr("sid", 0), 1);
}

// The sign-in brings the day's announcements, and the home screen opens on them.
TEST_F(ReturningPlayer, IsGreetedOnTheHomeScreenByTheAnnouncements) {
  launch();
  tapSignIn();
  enterOrCreateRole();
  waitFor<HomeLayer>();
  ASSERT_TRUE(waitFor<NoticeNewLayer>());
  EXPECT_THAT(texts(), testing::Contains("Tower Week"));
}

// The game server's first answer names the worn items and the chat's last lines, whose words lie in files of their own,
// some large: the parsing thread reads them while the request is on its way, so that the frame that hears the answer
// parses none of them.
TEST_F(ReturningPlayer, HasTheWordsOfTheFirstAnswerParsedOffTheMainThread) {
  // Holding the answer gives the parsing thread time to finish, so the outcome does not depend on
  // which of the two is faster.
  server.hold("sys.init");
  launch();
  tapSignIn();
  waitFor<AAccountLayer>();
  tap("AAccountLayer/layer_bg");
  ASSERT_TRUE(waitUntil([&] { return !server.received("sys.init").empty(); }));
  while (engine::readingPlistsAhead()) std::this_thread::yield();

  engine::keepNamesParsedInPlace();
  const std::size_t before = engine::plistsParsedInPlace();
  // Stays 0 until the event fires, which is how the assertion below knows that the sign-in was
  // heard.
  std::size_t heard = 0;
  engine::Object listener;
  subscribe(listener, event::loginSucceed, [&] { heard = engine::plistsParsedInPlace(); });
  server.release("sys.init");
  waitForLogin();
  ASSERT_GT(heard, 0u) << "signed in";
  const auto& names = engine::namesParsedInPlace();
  // Both counts are turned into distances from the end of the list of names. With 7 before, 9 when
  // heard and 12 now, the range runs from 5 to 3 before the end: the two files parsed between
  // release and event. Parses after the event are left out.
  const std::vector<std::string> parsed(names.end() - static_cast<long>(engine::plistsParsedInPlace() - before),
                                        names.end() - static_cast<long>(engine::plistsParsedInPlace() - heard));
  EXPECT_THAT(parsed, IsEmpty());
}

TEST_F(ReturningPlayer, IsToldOnceThatTheSavedServerIsUnderMaintenance) {
  DataBase::saveLastLogin({.serverId = 1, .roleId = "1001", .rolePassword = "role-1001", .account = "new"});
  server.answerNext("web.servers", serverListWithStatus(ServerStatus::Maintenance));
  server.answerNext("web.roles", {{"account", "new"}});
  launch();
  tapSignIn();
  wait(1);
  EXPECT_EQ(shownWarning(), warningWord("login_err_maintain"));
  confirm();

  waitFor<ServerListLayer>();
  // Time for a second warning to turn up, if the server list were to raise one.
  wait(3);
  EXPECT_EQ(shownWarning(), "");
  EXPECT_THAT(server.received("web.roles"), SizeIs(1));
  EXPECT_THAT(server.received("zone.game"), IsEmpty());
}

TEST_F(ReturningPlayer, CanRetryALoginServiceThatIsDownOrTalksRubbish) {
  // The four dropped requests lead to a single warning; the unreadable body and the empty server
  // list then bring one each.
  for (int attempt = 0; attempt < 4; ++attempt) server.answerNext("web.servers", {{"!drop", true}});
  server.answerNext("web.servers", {{"!body", "<html>Bad gateway</html>"}});
  server.answerNext("web.servers", {{"!body", R"({"serverlist": []})"}});
  launch();
  // These are running totals: 4 requests by the first warning, then one more after each confirm.
  // The last confirm sends a request with no bad answer left in the queue, so the login screen
  // opens.
  for (const std::size_t requests : {4, 5, 6}) {
    waitUntil([] { return !shownWarning().empty(); });
    EXPECT_EQ(shownWarning(), warningWord("connect_master_fail"));
    EXPECT_THAT(server.received("web.servers"), SizeIs(requests));
    confirm();
  }
  EXPECT_TRUE(waitFor<MainLoginLayer>());
}

TEST_F(ReturningPlayer, WaitsBehindTheOverlayForASlowRoleListAndLosesNothingToABadOne) {
  server.hold("web.roles");
  // The bad answer is queued while web.roles is held, so it arrives only at the release, after the
  // long wait.
  server.answerNext("web.roles", {{"!body", "{}"}});
  launch();
  tapSignIn();
  waitFor<MainMenuLayer>();
  wait(20);
  EXPECT_TRUE(isWaiting());

  server.release("web.roles");
  settle();
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(shownWarning(), warningWord("connect_master_fail"));
  // The saved account has to survive the bad answer, since the second attempt below signs in with
  // it.
  EXPECT_EQ(DataBase::readAccout().account, "new");
  confirm();

  tap("btn_login");
  waitFor<AAccountLayer>();
  tap("AAccountLayer/layer_bg");
  waitForLogin();
  EXPECT_EQ(client().getMyStrVar("nickname"), "Aldric");
}

TEST_F(ReturningPlayer, SeesTheServersNewestFirstWithoutTheHiddenOnes) {
  // Five servers, S1 to S5, each with its own number as id and status, so the statuses differ from
  // row to row.
  server.answerNext("web.servers", R"({"morvexbegin": -3, "serverlist": [
      {"#": 5, "each": {"id:text": "$i + 1", "sname": "S${i + 1}", "status:text": "$i + 1"}}]})");
  javaSide().device.channel = 1156;
  launch();
  reachRoleList();
  std::vector<std::string> listed;
  for (Node* name : sandbox::allNamed("lab_server_name")) listed.push_back(texts(name).front());
  // Matches order and length alike, so S5 turning up in the list would fail here, although it is
  // the server shown in lab_server.
  EXPECT_THAT(listed, ElementsAre("S4", "S3", "S2", "S1"));
  EXPECT_THAT(sandbox::allNamed("flag_account"), SizeIs(1));
  EXPECT_EQ(textOf("lab_server"), "S5");
}

TEST_F(ReturningPlayer, DeletesARoleByNameEvenWhenTheListIsRebuiltBehindTheQuestion) {
  launch();
  reachRoleList();
  tap("ServerListLayer/btn_del");
  tap("AAccountLayer/btn_del");
  // Rebuilds the list while the question is open; the deletion must still go out for Aldric, the
  // role it was asked about.
  fire(event::deleteRole, 2);

  // A wrong word first: it is refused with a warning, and the question stays open for the right
  // one.
  fillIn("AccountDeleteLayer/input_bg", "remove");
  tap("btn_confirm");
  EXPECT_EQ(shownWarning(), warningWord("input_delete"));
  clearPrompts();
  fillIn("AccountDeleteLayer/input_bg", "DELETE");
  tap("btn_confirm");
  settle();

  EXPECT_EQ(lastRequest("web.delete").getOr<std::string>("rolename"), "Aldric");
  EXPECT_TRUE(shown<ServerListLayer>());
  EXPECT_FALSE(shown<AAccountLayer>());
  EXPECT_FALSE(isShown("flag_account"));
  EXPECT_THAT(server.received("zone.game"), IsEmpty());
}

}  // namespace
