/*
 * Drives the league screen by taps and server messages, then reads back its labels, menus, prompts
 * and the requests it sent. A test opens the screen on a tab, alters the model or feeds in a
 * message, and checks what the screen makes of it. Five onward routes are replaced by recorders,
 * so a tap that leads there ends as an entry in a list. Configuration numbers and the rules switch
 * are globals that outlive a test's body, so a test that changes one has to put it back.
 */
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/league/league.h"
#include "client/mail/mail.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial.h"
#include "core/config/league.h"
#include "core/constants/events/social.h"
#include "core/store/flags.h"
#include "platform/engine/drawable/label.h"
#include "screens/adventure/coast/def_coast_layer.h"
#include "screens/home/tutorial/teach_layer.h"
#include "screens/social/league/league_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/list/scroll_list.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/router/route_table.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The veteran leads "Iron Oath", of level 8: Maren is its vice leader; Fenna (5100 devotion, who holds the line-up
// right), Eirik (3860) and Perrin (60) are among its members. The tiers start at 300 devotion.
class League : public ByHand {
 protected:
  League() {
    // The replaced routes hand back an empty layer, so the league screen stays in front and only
    // the id is kept, in the order in which the screens were asked for.
    for (LayerId id : {LayerId::LeagueRank, LayerId::LeagueDrum, LayerId::LeagueRefine, LayerId::LeagueWarRace,
                       LayerId::LeagueWarEnter}) {
      routeTable().replace(id, [this, id](const RouteArgument&) {
        opened.push_back(id);
        return Owned<UILayer>();
      });
    }
  }
  // Tests set this switch and leave it as it is, so it is put back here, even when an assertion
  // ends a test early.
  ~League() override { model().systemBuff.openNewleague = false; }

  void openOn(LeagueTab tab = LeagueTab::Members) { open(LayerId::League, tab); }

  // Compares the first text under each row's name label. When no row matches, the failure is
  // recorded and the first row is returned, because a reference has to refer to something; the
  // caller then goes on with the wrong member, and the failures after that mean little.
  static UILayer& memberRow(std::string_view name) {
    ScrollList& list = *sandbox::allShown<ScrollList>(nodeNamed("layer_member_bg")).front();
    for (int index = 0; index < list.getSubNodeCount(); ++index) {
      auto& row = dynamic_cast<UILayer&>(*list.getSubNodeByIndex(index));
      if (texts(row.node("lab_name")).front() == name) return row;
    }
    ADD_FAILURE() << name << " has no row";
    return dynamic_cast<UILayer&>(*list.getSubNodeByIndex(0));
  }
  void chooseMember(std::string_view name) {
    // Brings the row to the top of the list.
    UILayer& row = memberRow(name);
    ScrollList& list = *sandbox::allShown<ScrollList>(nodeNamed("layer_member_bg")).front();
    // Adding this offset to the row's own y puts its top edge at the list's top edge. In a list
    // 400 high, a row 80 high at y 100 needs 400 - 100 - 80 = 220, and 220 + 100 + 80 is 400
    // again.
    list.getScrollLayer()->setY(list.height() - row.y() - row.height());
    frames(1);
    tap(row.node("item_bg"));
    frames(1);
  }
  // Gives an empty list both when no menu is open and when the open one has no text, so a test
  // that cares about the difference looks for the menu itself.
  static std::vector<std::string> menuEntries() {
    auto* menu = shown<PopMenuLayer>();
    return menu ? texts(menu) : std::vector<std::string>{};
  }
  void choose(std::string_view entry) {
    const auto labels = sandbox::allShown<Label>(shown<PopMenuLayer>());
    const auto found = std::ranges::find_if(labels, [&](Label* label) { return label->text() == entry; });
    // A missing entry ends only this helper, not the test that called it. It also keeps the end
    // iterator from being dereferenced in the tap below.
    ASSERT_NE(found, labels.end()) << entry;
    tap(*found);
    settle();
  }
  static std::string btn(std::string_view key) { return word("btnWord.plist", key); }

  // Builds applicants with ids from 4001 and names from "Hopeful 1", so the number in a name is
  // also the applicant's place in the list. A count of 3 gives ids 4001 to 4003; a count of 0
  // gives a valid message with an empty list.
  void receiveApplications(int count) {
    std::string list;
    for (int uid = 1; uid <= count; ++uid) {
      // Doubled braces come out as single ones, and the first placeholder takes the comma that
      // parts an object from the one before it.
      list += fmt::format(R"({}{{"userid": {}, "username": "Hopeful {}", "icon": 19, "level": 40}})",
                          uid == 1 ? "" : ", ", 4000 + uid, uid);
    }
    receive("lea.getapp", fmt::format(R"({{"list": [{}]}})", list));
  }

  // Ids of the replaced screens, in the order in which they were asked for.
  std::vector<LayerId> opened;
  // Text handed to the rules screen; it stays empty unless a test replaces that route.
  std::string rules;
};

// The rows of members and activities, each activity's picture, the tabs' looks and the count of applications were read
// by its loader.
TEST_F(League, TheLoaderReadsAheadTheRowsAndTheActivities) {
  // The applications arrive before the screen opens, so that their count is already there to be
  // drawn on the first frame.
  receiveApplications(2);
  for (const LeagueTab tab : {LeagueTab::Members, LeagueTab::Activities}) {
    openOn(tab);
    const PicturesReadAhead pictures = picturesReadAhead(LayerId::League, {shown<LeagueLayer>()});
    EXPECT_THAT(pictures.unread, testing::IsEmpty());
    // The old screen goes before the next tab is opened, so that the lookup by type finds the new
    // one.
    shown<LeagueLayer>()->removeFromParent();
    frames(1);
  }
}

TEST_F(League, EachRankIsOfferedWhatItMayDoToEachMember) {
  struct Case {
    bool newerRules;
    LeaguePost viewer;
    std::string_view target;
    // Keys of the entries that follow the three which this test expects on every menu, in the
    // order of the menu.
    std::vector<std::string_view> further;
  };
  // The rules differ most on Perrin: under the older ones a leader may promote or transfer to him,
  // under the newer ones only dismiss him, while Eirik with 3860 devotion gets the full set. Fenna
  // already holds the line-up right, so she is offered a demotion where Eirik is offered
  // btn_commander.
  const std::vector<Case> cases{
      {false, LeaguePost::Leader, "Maren", {"btn_transfer", "btn_demote", "btn_kick"}},
      {false, LeaguePost::Leader, "Perrin", {"btn_transfer", "btn_promote", "btn_kick"}},
      {false, LeaguePost::ViceLeader, "Fenna", {"btn_kick"}},
      {false, LeaguePost::ViceLeader, "Maren", {}},
      {false, LeaguePost::Member, "Eirik", {}},
      {true, LeaguePost::Leader, "Maren", {"btn_transfer", "btn_demote", "btn_kick"}},
      {true, LeaguePost::Leader, "Fenna", {"btn_transfer", "btn_demote", "btn_kick"}},
      {true, LeaguePost::Leader, "Eirik", {"btn_transfer", "btn_commander", "btn_promote", "btn_kick"}},
      {true, LeaguePost::Leader, "Perrin", {"btn_kick"}},
      {true, LeaguePost::ViceLeader, "Fenna", {"btn_kick", "btn_demote"}},
      {true, LeaguePost::ViceLeader, "Eirik", {"btn_kick", "btn_commander"}},
      {true, LeaguePost::ViceLeader, "Perrin", {"btn_kick"}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(fmt::format("{} rules, post {}, on {}", given.newerRules ? "newer" : "older",
                             static_cast<int>(given.viewer), given.target));
    model().systemBuff.openNewleague = given.newerRules;
    openOn();
    // The rank changes after the screen has opened, so the menu has to go by the rank at the
    // moment of the tap.
    model().league.leagueInfo.pos = given.viewer;
    chooseMember(given.target);
    std::vector<std::string> expected{btn("btn_check"), btn("btn_friend"), btn("btn_pri_mail")};
    for (std::string_view key : given.further) expected.push_back(btn(key));
    // The comparison is in order, which is why btn_kick stands first in the newer vice leader's
    // lists and last in the leader's.
    EXPECT_THAT(menuEntries(), ElementsAreArray(expected));
    shown<LeagueLayer>()->removeFromParent();
    frames(1);
  }
}

TEST_F(League, NoPromotionIsOfferedOnceTheViceLeadersAreAllThere) {
  // Maren alone fills a limit of one, so the promotion that Perrin is offered under the same rules
  // in the table above drops out and the other entries keep their order.
  g_league_iMaxViceMaster = 1;
  model().systemBuff.openNewleague = false;
  openOn();
  chooseMember("Perrin");
  EXPECT_THAT(menuEntries(), ElementsAre(btn("btn_check"), btn("btn_friend"), btn("btn_pri_mail"), btn("btn_transfer"),
                                         btn("btn_kick")));
  g_league_iMaxViceMaster = 2;
}

// A long league's members come a few rows a frame after the first window's worth, in their order; a list drawn anew
// meanwhile leaves none of the old one's rows.
TEST_F(League, ALongMemberListIsDrawnOverFramesInItsOrder) {
  openOn();
  auto& members = model().league.leagueMembers;
  // A copy, not a reference: filling overwrites the vector's elements and may move them, which
  // would leave a reference dangling.
  const LeagueMember someone = members.back();
  const auto fill = [&](int count, std::string_view name) {
    members.assign(count, someone);
    for (int index = 0; index < count; ++index) members[index].name = fmt::format("{} {}", name, index);
  };
  // The reference is kept through both redraws, so the screen has to refill this same list and not
  // build another.
  ScrollList& list = *sandbox::allShown<ScrollList>(nodeNamed("layer_member_bg")).front();
  const auto names = [&list] {
    std::vector<std::string> shown;
    for (int index = 0; index < list.getSubNodeCount(); ++index) {
      shown.push_back(texts(dynamic_cast<UILayer&>(*list.getSubNodeByIndex(index)).node("lab_name")).front());
    }
    return shown;
  };

  fill(30, "Old");
  fire(event::refreshLeagueMember);
  // Right after the event some rows are there but not all thirty; without this check, a list drawn
  // in one go would pass unnoticed.
  EXPECT_LT(list.getSubNodeCount(), 30);
  EXPECT_GT(list.getSubNodeCount(), 0);
  // The second list is shorter and named differently, so a row left over from the first shows up
  // as a wrong name or as one row too many.
  fill(25, "New");
  fire(event::refreshLeagueMember);
  frames(10);
  std::vector<std::string> expected;
  for (const LeagueMember& member : members) expected.push_back(member.name);
  EXPECT_EQ(names(), expected);
}

TEST_F(League, OnesOwnRowOnlyTakesTheHighlight) {
  openOn();
  chooseMember(client().league.leagueMembers.front().name);
  EXPECT_EQ(shown<PopMenuLayer>(), nullptr);
  // Full opacity of the row's background is how the highlight is recognised.
  EXPECT_EQ(memberRow(client().league.leagueMembers.front().name).node("item_bg")->opacity(), 255);
}

TEST_F(League, TheMenuActsOnTheMemberForWhomItOpened) {
  openOn();
  chooseMember("Eirik");
  choose(btn("btn_kick"));
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "league_fire", "Eirik"));
  // Fenna leaves before the leader makes up his mind, and the rows move up.
  receive("lea.fireout", R"({"uid": 3005})");
  // The request has to name Eirik's id, 3004. Had the prompt remembered a row number instead, the
  // rows' move would have pointed it at another member.
  agree();
  EXPECT_EQ(lastRequest("lea.fireout"), (sfs::Object{{"uid", 3004}}));
}

TEST_F(League, AMenuOnAMemberWhoHasLeftDoesNothing) {
  openOn();
  chooseMember("Eirik");
  receive("lea.fireout", R"({"uid": 3004})");
  // Clears what the departure itself may have brought up, so that the empty warning below speaks
  // for the menu choice alone.
  clearPrompts();
  choose(btn("btn_transfer"));
  EXPECT_EQ(shownWarning(), "");
  EXPECT_EQ(shown<PopMenuLayer>(), nullptr);
}

TEST_F(League, WritingToAMemberAddressesTheMail) {
  std::vector<WriteMailData> drafts;
  routeTable().replace(LayerId::WriteMail, [&](const RouteArgument& draft) {
    // The draft is copied out, so the checks below do not depend on how long the route's argument
    // lives.
    drafts.push_back(*draft.get<WriteMailData>());
    return Owned<UILayer>();
  });
  openOn();
  chooseMember("Maren");
  choose(btn("btn_pri_mail"));
  ASSERT_EQ(drafts.size(), 1u);
  EXPECT_EQ(drafts[0].receiverId, 3012);
  EXPECT_EQ(drafts[0].receiverName, "Maren");
}

TEST_F(League, ApplicationsArePagedByTenAndThePageFollowsWhatIsLeft) {
  openOn(LeagueTab::Applications);
  // Twenty-five applications make pages of 10, 10 and 5.
  receiveApplications(25);
  const std::string caption = word("leagueWord.plist", "tab_verify");
  EXPECT_EQ(textOf("btn_verify"), caption + "25");
  EXPECT_EQ(textOf("lab_page"), "1/3");
  // Going up from the first page wraps round to the last, whose five rows end with the
  // twenty-fifth applicant at index 4, leaving index 5 blank.
  tap("btn_up");
  EXPECT_EQ(textOf("lab_page"), "3/3");
  EXPECT_EQ(textOf("lab_name4"), "Hopeful 25");
  EXPECT_EQ(textOf("lab_name5"), "");

  press("btn_ignoreall");
  // With nobody left the caption loses its number, and the pager reads one page of one, not zero.
  EXPECT_EQ(textOf("btn_verify"), caption);
  EXPECT_EQ(textOf("lab_page"), "1/1");
  EXPECT_EQ(textOf("lab_name0"), "");
}

TEST_F(League, JudgingTheLastApplicationOfAPageTurnsBackAPage) {
  openOn(LeagueTab::Applications);
  receiveApplications(11);
  tap("btn_down");
  // Page two holds just the eleventh applicant, so row 0 there is id 4011. Once it is judged, ten
  // are left, page two no longer exists, and index 9 of page one is "Hopeful 10".
  tap("icon_role0");
  frames(1);
  EXPECT_THAT(menuEntries(), ElementsAre(btn("btn_check"), btn("btn_ignore"), btn("btn_agree")));
  choose(btn("btn_ignore"));
  EXPECT_EQ(lastRequest("lea.dealapp"), (sfs::Object{{"uid", 4011}, {"pass", false}}));
  EXPECT_EQ(textOf("lab_page"), "1/1");
  EXPECT_EQ(textOf("lab_name9"), "Hopeful 10");
}

TEST_F(League, AnOrdinaryMemberJudgesApplicationsOnlyFromTheHighestTier) {
  openOn();
  // The two values sit on either side of the threshold, which itself counts as reached.
  for (int devotion : {4999, 5000}) {
    model().league.leagueInfo.pos = LeaguePost::Member;
    model().league.leagueMembers.front().devo = devotion;
    // Rank and devotion are changed straight in the model, which the screen does not see by
    // itself; a new notice from the server makes it set its buttons anew.
    receive("lea.editnotice", R"({"cnt": "Hold the line"})");
    clearPrompts();
    EXPECT_EQ(isShown("btn_verify"), devotion >= 5000) << devotion;
    EXPECT_TRUE(isShown("btn_quit"));
    EXPECT_FALSE(isShown("btn_dismiss"));
    EXPECT_FALSE(isShown("btn_setting"));
  }
}

TEST_F(League, AViceLeaderLeavesFromWhereTheLeaderWouldDismiss) {
  openOn();
  EXPECT_FALSE(isShown("btn_quit"));
  // Taken while the leader's button is still in use, before the change of rank hides it.
  const Point dismissPlace = nodeNamed("btn_dismiss")->position();
  model().league.leagueInfo.pos = LeaguePost::ViceLeader;
  receive("lea.editnotice", R"({"cnt": "Hold the line"})");
  clearPrompts();
  EXPECT_FALSE(isShown("btn_dismiss"));
  EXPECT_EQ(nodeNamed("btn_quit")->position(), dismissPlace);
  press("btn_quit");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "league_quit"));
  agree();
  EXPECT_EQ(sent("lea.exit"), 1u);
  EXPECT_THAT(opened, ElementsAre(LayerId::LeagueRank));
}

TEST_F(League, AnActivityAboveTheLeaguesLevelOpensOnlyWhereItChecksNothing) {
  openOn(LeagueTab::Activities);
  model().league.league.lv = 1;
  // The argument is the entry's place in the list: 0 is the drum and 3 the refinery.
  const auto entry = [](int type) {
    ScrollList& list = *sandbox::allShown<ScrollList>(nodeNamed("enter_bg")).front();
    return dynamic_cast<UILayer&>(*list.getSubNodeByIndex(type)).node("bg");
  };
  tap(entry(3));
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "league_activity_lv_limit", g_league_iReqLeaLvRefine));
  clearPrompts();
  // The drum now asks for level 9 of a league at level 1 and still opens, whereas the refinery
  // above refused with its required level in the warning.
  g_league_iReqLeaLvDrum = 9;
  tap(entry(0));
  settle();
  EXPECT_THAT(opened, ElementsAre(LayerId::LeagueDrum));
  g_league_iReqLeaLvDrum = 1;
}

TEST_F(League, TheCoastsGuidesAreDueOnceTheLeagueReachesItsLevelAndShowOnTheFirstVisit) {
  const int coastLevel = g_league_iReqLeaLvDefCoast;
  // One above the league's level of 8, so the first visit must leave the guide not due. Putting
  // the old value back further down is both the clean-up and the second half of the test.
  g_league_iReqLeaLvDefCoast = 9;
  openOn(LeagueTab::Activities);
  settle();
  EXPECT_EQ(DataBase::readHelpAutoPopup(21), HelpPopup::notDue);
  shown<LeagueLayer>()->removeFromParent();
  frames(1);
  g_league_iReqLeaLvDefCoast = coastLevel;
  openOn(LeagueTab::Activities);
  settle();
  EXPECT_EQ(DataBase::readHelpAutoPopup(21), HelpPopup::due);
  EXPECT_EQ(DataBase::readHelpAutoPopup(22), HelpPopup::due);

  // The coast's entry is the last, past the window's edge.
  ScrollList& list = *sandbox::allShown<ScrollList>(nodeNamed("enter_bg")).front();
  // Pulls the list 600 to the left, so that the last entry comes into the window and can be
  // tapped.
  drag(Point{800, 207}, Point{200, 207});
  wait(1);
  tap(dynamic_cast<UILayer&>(*list.getSubNodeByIndex(list.getSubNodeCount() - 1)).node("bg"));
  ASSERT_TRUE(waitFor<DefCoastLayer>());
  EXPECT_TRUE(waitFor<TeachLayer>());
  EXPECT_EQ(client().tutorial.teachHelpType, 21);
  EXPECT_EQ(DataBase::readHelpAutoPopup(21), HelpPopup::shown);
}

TEST_F(League, TheWarOpensItsBracketOnceItHasStartedAndElseItsEntry) {
  for (bool started : {false, true}) {
    openOn(LeagueTab::Activities);
    // The answer is set before the tap that asks for it. A bool is formatted as the word true or
    // false, which is what JSON needs.
    server.answerNext("lea.gettourinfo", fmt::format(R"({{"season": 9, "isstart": {}}})", started));
    ScrollList& list = *sandbox::allShown<ScrollList>(nodeNamed("enter_bg")).front();
    tap(dynamic_cast<UILayer&>(*list.getSubNodeByIndex(2)).node("bg"));
    settle();
    shown<LeagueLayer>()->removeFromParent();
    frames(1);
  }
  EXPECT_THAT(opened, ElementsAre(LayerId::LeagueWarEnter, LayerId::LeagueWarRace));
}

TEST_F(League, TheCardShowsTheLeagueAndItsExperienceWhereTheLevelIsKnown) {
  // Eight entries, one a level, so level 8 reads the last of them, 20000.
  g_league_vMaxExp = {100, 200, 300, 400, 500, 600, 700, 20000};
  openOn();
  EXPECT_EQ(textOf("label_league_name"), "Iron Oath");
  EXPECT_EQ(textOf("label_league_members"), "8/36");
  EXPECT_EQ(textOf("label_league_exp"), "18500/20000");
  // Now level 8 lies beyond the table. The redraw must neither read past its end nor blank the
  // label, so the earlier text stays.
  g_league_vMaxExp = {100};
  receive("lea.editnotice", R"({"cnt": "Hold the line"})");
  EXPECT_EQ(textOf("label_league_exp"), "18500/20000");
  g_league_vMaxExp = {};
}

TEST_F(League, HelpShowsTheLeaguesRules) {
  routeTable().replace(LayerId::Rule, [this](const RouteArgument& text) {
    rules = *text.get<std::string>();
    return Owned<UILayer>();
  });
  openOn();
  tap("btn_help");
  settle();
  EXPECT_EQ(rules, word("leagueWord.plist", "tip1"));
}

// A tab that the screen lacks, such as a number given by a script, opens the members and no other page over them.
TEST_F(League, ATabThatTheScreenLacksOpensTheMembersAlone) {
  // Zero is cast to the tab type without matching any of its pages.
  openOn(LeagueTab{0});
  for (const auto& [page, visible] : {std::pair{"layer_member", true},
                                      {"layer_science", false},
                                      {"layer_activities", false},
                                      {"layer_verify", false}}) {
    EXPECT_EQ(shown<LeagueLayer>()->node(page)->visible(), visible) << page;
  }
}

}  // namespace
