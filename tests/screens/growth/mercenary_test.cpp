/*
 * Tests the hiring of mercenaries and the line-up of a team, along with the card that shows a
 * hero. A gesture on a cell or slot becomes a command: friends go out under bud.hire, bud.exchange
 * and bud.fire, system mercenaries under the same names with sys, the line-up under team. Answers
 * pushed with receive change what the screen holds, so a test can alter the data between a press
 * and the choice that follows. The flag systemBuff.mer decides before opening which of two screens
 * appears, and merpos which tab. Cases in a table run on one screen and build on each other.
 */
#include <fmt/format.h>

#include "client/bag/bag.h"
#include "client/bag/positions.h"
#include "client/battle/battle.h"
#include "client/client.h"
#include "client/friends/friends.h"
#include "client/mercenary/mercenary.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "screens/adventure/atlas/atlas_layer.h"
#include "screens/growth/mercenary/mercenary_layer.h"
#include "screens/growth/mercenary/mercenary_new_layer.h"
#include "screens/growth/mercenary/mercenary_team_layer.h"
#include "screens/home/details/role_info_layers.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figures.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/router/route_table.h"

namespace {

using sfs::Object;
using testing::ElementsAre;
using testing::IsEmpty;

// The veteran, of level 75 and within 10 levels of friends 3001 to 3012, has hired friend 3002 beside their own hero
// in slot 0, and system mercenary 9002 likewise; 9001 to 9006 are on offer. The line-up holds 9001 beside the hero.
class Mercenaries : public ByHand {
 protected:
  // The flag has to be set first: without it the friends' screen, MercenaryLayer, opens; with it
  // MercenaryNewLayer, which also has the system's mercenaries.
  void openFriendsOnly() {
    model().systemBuff.mer = false;
    open(LayerId::Mercenary);
    settle();
  }
  void openWithSystem() {
    model().systemBuff.mer = true;
    open(LayerId::Mercenary);
    settle();
  }

  // Empty labels are left out, so the size is the number of filled cells and the order is that of
  // the cells.
  static std::vector<std::string> names() {
    std::vector<std::string> shown;
    for (int cell = 0; cell < 12; ++cell) {
      if (std::string name = textOf(fmt::format("lab_name{}", cell)); !name.empty()) shown.push_back(name);
    }
    return shown;
  }
  /// A touch outside a menu only closes it.
  void dismissMenu() { press(Point{600, 36}); }
  // Tag 100 marks the figure in a slot or cell and tag 101 the badge on it. The holder has to be
  // on the screen, since its node is used at once.
  static bool holdsFigure(std::string_view holder) { return nodeNamed(holder)->childByTag(100) != nullptr; }
  static bool hasBadge(std::string_view holder) { return nodeNamed(holder)->childByTag(101) != nullptr; }

  /// Lifts the finger only after the server has said something meanwhile.
  void dragAcross(const Target& from, const Target& to, const std::function<void()>& meanwhile) {
    // The frame lets the press reach the screen before the answer comes. The target is resolved
    // after the answer, so the finger goes to where the node is then.
    driver.press(*from.resolve());
    frames(1);
    meanwhile();
    driver.moveTo(*to.resolve());
    driver.release();
    settle();
  }

  std::size_t sentSince(std::string_view command, std::size_t before) { return sent(command) - before; }
};

/// Friends 3001 to 3012 without 3003, so that the cells after the second move up by one.
constexpr std::string_view withoutThirdFriend = R"({"list": [
  {"id": 3001, "name": "Brynja", "icon": 6, "level": 78}, {"id": 3002, "name": "Corvin", "icon": 46, "level": 77},
  {"id": 3004, "name": "Eirik", "icon": 1, "level": 75}, {"id": 3005, "name": "Freya", "icon": 16, "level": 73}]})";

TEST_F(Mercenaries, FriendsInRangeAndOutOfItFillTheTabsAndTheLineUpTheSlots) {
  openFriendsOnly();
  ASSERT_NE(shown<MercenaryLayer>(), nullptr);
  EXPECT_EQ(shown<MercenaryNewLayer>(), nullptr);
  EXPECT_EQ(sent("bud.list"), 1u);
  EXPECT_EQ(sent("bud.mercenary"), 1u);
  // Twelve friends are within 10 levels; the three who are not fill the second tab below.
  EXPECT_EQ(names().size(), 12u);
  EXPECT_EQ(textOf("lab_page"), "1/1");
  EXPECT_TRUE(holdsFigure("mer_bg0"));
  EXPECT_EQ(textOf("mer_name0"), Utility::getCurName());
  EXPECT_TRUE(holdsFigure("mer_bg1"));
  EXPECT_FALSE(holdsFigure("mer_bg2"));
  EXPECT_TRUE(hasBadge("icon_role1"));  // 3002 is hired
  EXPECT_FALSE(hasBadge("icon_role0"));

  press("btn_1");
  EXPECT_EQ(names().size(), 3u);
  EXPECT_EQ(sent("bud.change"), 0u);
}

TEST_F(Mercenaries, ADropSendsWhatItsTargetMeans) {
  openFriendsOnly();
  struct Case {
    const char *from, *to, *command;
    Object request;  ///< empty for a drop that sends nothing
  };
  // Each row starts from what the rows before it left. Hiring puts 3003 into slot 2, the exchange
  // leaves 3003 in slot 1 and 3002 in slot 2, and so the drag from slot 2 onto a cell fires 3002.
  // The cell need not be that person's own: cell 5 belongs to 3006. In a row with an empty
  // request, the command is the one that must not go out.
  const std::vector<Case> cases{
      {"mer_bg1", "mer_bg1", "bud.fire", {}},     // back on its own slot
      {"icon_role3", "mer_bg0", "bud.hire", {}},  // the hero's slot
      {"icon_role1", "mer_bg2", "bud.hire", {}},  // already hired
      {"icon_role2", "mer_bg2", "bud.hire", {{"uid", 3003}, {"pos", 2}}},
      {"mer_bg1", "mer_bg2", "bud.exchange", {{"pos1", 1}, {"pos2", 2}}},
      {"mer_bg2", "icon_role5", "bud.fire", {{"uid", 3002}}},
      {"mer_bg0", "icon_role5", "bud.fire", {}},  // the hero stays
  };
  for (const Case& each : cases) {
    const std::size_t before = sent(each.command);
    carry(each.from, each.to);
    EXPECT_EQ(sentSince(each.command, before), each.request.empty() ? 0u : 1u) << each.from << " " << each.to;
    if (!each.request.empty()) EXPECT_EQ(lastRequest(each.command), each.request) << each.from;
  }
  EXPECT_EQ(client().mercenary.mercenaryIds[1], 3003);
  EXPECT_EQ(client().mercenary.mercenaryIds[2], 0);
}

TEST_F(Mercenaries, AFriendOutOfRangeCanBeDraggedButNotHiredAndTheSecondTabFiresNobody) {
  openFriendsOnly();
  press("btn_1");
  carry("icon_role0", "mer_bg2");
  EXPECT_EQ(sent("bud.hire"), 0u);
  press("icon_role0");
  EXPECT_THAT(menu(), ElementsAre(button("btn_check"), button("btn_pri_mail"), button("btn_fight")));
  dismissMenu();
  // On the second tab the menu of the hired 3002 lacks btn_fire; back on the first tab it has it.
  press("mer_bg1");
  EXPECT_THAT(menu(), ElementsAre(button("btn_check"), button("btn_pri_mail"), button("btn_fight")));
  dismissMenu();
  press("btn_0");
  press("mer_bg1");
  EXPECT_THAT(menu(),
              ElementsAre(button("btn_check"), button("btn_pri_mail"), button("btn_fight"), button("btn_fire")));
  dismissMenu();
  // The hero's slot opens no menu and asks for the player's own details at once.
  press("mer_bg0");
  EXPECT_EQ(lastRequest("sys.checkuser"), (Object{{"uid", Utility::getSelfId()}}));
}

TEST_F(Mercenaries, AMenuOrADragWhosePersonHasLeftMeanwhileDoesNothing) {
  openFriendsOnly();
  press("mer_bg1");
  // Slot 1 changes hands while the menu for 3002 is open; firing now would hit 3004, whom the
  // player did not choose.
  receive("bud.mercenary", R"({"info": {"id0": 0, "id1": 3004, "id2": 0}})");
  choose("btn_fire");
  EXPECT_EQ(sent("bud.fire"), 0u);

  // The menu belongs to 3003, who then drops out of the list while 3004 moves into the cell.
  press("icon_role2");
  receive("bud.list", withoutThirdFriend);
  choose("btn_hire");
  EXPECT_EQ(sent("bud.hire"), 0u);

  receive("bud.list");
  dragAcross("icon_role2", "mer_bg2", [this] { receive("bud.list", withoutThirdFriend); });
  EXPECT_EQ(sent("bud.hire"), 0u);
  // Whoever a cell holds now is hired by a drag of their own.
  carry("icon_role3", "mer_bg2");
  // The list is now 3001, 3002, 3004 and 3005, so cell 3 is 3005.
  EXPECT_EQ(lastRequest("bud.hire"), (Object{{"uid", 3005}, {"pos", 2}}));
}

TEST_F(Mercenaries, HiringFromTheMenuTakesTheFirstEmptySlotElseTheFirstWithoutTheHero) {
  openFriendsOnly();
  press("icon_role4");
  choose("btn_hire");
  EXPECT_EQ(lastRequest("bud.hire"), (Object{{"uid", 3005}, {"pos", 2}}));
  // All three slots are taken, with the hero in slot 0, so slot 1 is the first that may be
  // replaced. $me.dbid stands for the player's own id.
  receive("bud.mercenary", R"({"info": {"id0": "$me.dbid", "id1": 3002, "id2": 3005}})");
  press("icon_role5");
  choose("btn_hire");
  EXPECT_EQ(lastRequest("bud.hire"), (Object{{"uid", 3006}, {"pos", 1}}));
}

TEST_F(Mercenaries, PagesWrapAtTheirCountAndStayAcrossTabs) {
  openWithSystem();
  EXPECT_EQ(textOf("lab_page"), "1/2");  // all 15 friends
  press("btn_down");
  EXPECT_EQ(textOf("lab_page"), "2/2");
  EXPECT_THAT(names(), ElementsAre(testing::_, testing::_, testing::_));
  // The page number is kept: page 2 of a tab whose 6 mercenaries fill one page reads 2/1 and shows
  // no cells. The arrow then wraps to 1/1.
  press("btn_1");
  EXPECT_EQ(textOf("lab_page"), "2/1");
  EXPECT_THAT(names(), IsEmpty());
  EXPECT_FALSE(isShown("icon_lv0"));
  press("btn_down");
  EXPECT_EQ(textOf("lab_page"), "1/1");
  press("btn_up");
  EXPECT_EQ(textOf("lab_page"), "1/1");

  // No mercenaries means no pages: the arrows must leave 1/0 as it is, with a count of zero to
  // wrap at.
  receive("bud.sysinfo", R"({"list": [], "num": 0, "gold": 1500})");
  EXPECT_EQ(textOf("lab_page"), "1/0");
  for (const char* arrow : {"btn_down", "btn_up"}) {
    press(arrow);
    EXPECT_EQ(textOf("lab_page"), "1/0") << arrow;
  }
}

// A page's figures are made in the frames after the turn: until the new page shows whole, the old one stays as it was.
TEST_F(Mercenaries, APageTurnNeverShowsHalfAPage) {
  openWithSystem();
  // The handle turns false once its figure is destroyed, which tells whether the old page still
  // stands.
  const Handle<Node> oldFigure = nodeNamed("icon_role0")->childByTag(100);
  ASSERT_TRUE(oldFigure);
  tap("btn_down");
  // The limit of 60 ends the loop if the page does not turn; the check of lab_page after it then
  // fails.
  int frame = 0;
  // The new page's figures are read by the decoder threads, and a frame takes in a share of them.
  for (; frame < 60 && textOf("lab_page") == "1/2"; ++frame) {
    EXPECT_TRUE(oldFigure) << frame;
    EXPECT_EQ(names().size(), 12u) << frame;
    frames(1);
  }
  EXPECT_GT(frame, 0);  // the turn's own frame only asks for the page
  EXPECT_EQ(textOf("lab_page"), "2/2");
  EXPECT_FALSE(oldFigure);
  EXPECT_EQ(names().size(), 3u);
  for (int cell = 0; cell < 12; ++cell) EXPECT_EQ(holdsFigure(fmt::format("icon_role{}", cell)), cell < 3) << cell;
}

// A touch on a cell in the frames before the next page shows acts on whom the player touched, on the page that shows.
TEST_F(Mercenaries, ATouchWhileTheNextPageIsMadeActsOnThePageThatShows) {
  openWithSystem();
  // Finds out who is in the cell on page 1; the check at the end has to send the same id. 0 stands
  // for a request without one.
  press("icon_role0");
  choose("btn_check");
  const int touched = lastRequest("sys.checkuser").getOr("uid", 0);
  ASSERT_NE(touched, 0);
  settle();

  tap("btn_down");
  ASSERT_EQ(textOf("lab_page"), "1/2");
  const std::optional<Point> cell = Target("icon_role0").resolve();
  ASSERT_TRUE(cell);
  // The touch goes straight to the dispatcher, so no frame runs between finger down and finger up
  // and page 1 still shows.
  engine::touchDispatcher().touchBegan(0, *cell);
  engine::touchDispatcher().touchEnded(0, *cell);
  settle();
  EXPECT_EQ(textOf("lab_page"), "2/2");
  // The page has turned under the open menu, which still belongs to the person touched.
  choose("btn_check");
  EXPECT_EQ(lastRequest("sys.checkuser").getOr("uid", 0), touched);
}

TEST_F(Mercenaries, TheTabsChooseWhoFightsAndTellTheServerOnlyWhenItDiffers) {
  openWithSystem();
  ASSERT_NE(shown<MercenaryNewLayer>(), nullptr);
  EXPECT_EQ(lastRequest("bud.sysinfo"), (Object{{"init", true}}));
  EXPECT_FALSE(isShown("layer_sys_mer_price"));
  press("btn_0");
  EXPECT_EQ(sent("bud.change"), 0u);
  press("btn_1");
  EXPECT_EQ(sent("bud.change"), 1u);
  EXPECT_EQ(client().mercenary.merpos, 1);
  EXPECT_TRUE(isShown("layer_sys_mer_price"));
  EXPECT_EQ(names().size(), 6u);
  EXPECT_TRUE(holdsFigure("mer_bg1"));  // 9002
  EXPECT_TRUE(hasBadge("icon_role1"));
  press("btn_1");
  EXPECT_EQ(sent("bud.change"), 1u);
  press("btn_0");
  EXPECT_EQ(sent("bud.change"), 2u);

  // The screen opens on the kind that fights.
  press("btn_1");
  press("btn_close");
  openWithSystem();
  EXPECT_TRUE(isShown("layer_sys_mer_price"));
  // init was true on the first opening and is false on this one; merpos is now 1, so the system's
  // tab comes up by itself.
  EXPECT_EQ(lastRequest("bud.sysinfo"), (Object{{"init", false}}));
}

TEST_F(Mercenaries, TheHirePriceIsStruckThroughWhileFreeHiresAreLeft) {
  model().mercenary.merpos = 1;
  openWithSystem();
  EXPECT_EQ(textOf("sys_mer_price"), "Hire: 1500 gold");
  EXPECT_EQ(textOf("freeTimes"), "3");
  // The line through the price is a ColorLayer under the label: one while 3 free hires are left,
  // none once num is 0.
  EXPECT_EQ(sandbox::allShown<ColorLayer>(nodeNamed("sys_mer_price")).size(), 1u);
  receive("bud.sysinfo", R"({"num": 0, "gold": 2000})");
  EXPECT_EQ(textOf("sys_mer_price"), "Hire: 2000 gold");
  EXPECT_THAT(sandbox::allShown<ColorLayer>(nodeNamed("sys_mer_price")), IsEmpty());
}

TEST_F(Mercenaries, SystemMercenariesAreDroppedIntoSlotsThatHaveAHireEntry) {
  model().mercenary.merpos = 1;
  openWithSystem();
  struct Case {
    const char *from, *to, *command;
    Object request;
  };
  // The slots start as hero, 9002, empty. Hiring fills slot 2 with 9001, the exchange makes it
  // hero, 9001, 9002, and the last drag dismisses 9001. Unlike a friend, who is fired by uid, a
  // system mercenary is fired by slot.
  const std::vector<Case> cases{
      {"icon_role0", "mer_bg0", "bud.syshire", {}},  // the hero's slot
      {"icon_role1", "mer_bg2", "bud.syshire", {}},  // already hired
      {"icon_role0", "mer_bg2", "bud.syshire", {{"id", 9001}, {"pos", 2}}},
      {"mer_bg1", "mer_bg2", "bud.sysexchange", {{"pos1", 1}, {"pos2", 2}}},
      {"mer_bg1", "icon_role4", "bud.sysfire", {{"pos", 1}}},
  };
  for (const Case& each : cases) {
    const std::size_t before = sent(each.command);
    carry(each.from, each.to);
    EXPECT_EQ(sentSince(each.command, before), each.request.empty() ? 0u : 1u) << each.from << " " << each.to;
    if (!each.request.empty()) EXPECT_EQ(lastRequest(each.command), each.request) << each.from;
  }

  // Two hire entries: the third slot takes nobody, and shows nobody.
  receive("bud.sysinfo", R"({"hire": [{"type": 0, "id": 9003}, {"type": 0, "id": 0}]})");
  EXPECT_FALSE(holdsFigure("mer_bg2"));
  carry("icon_role4", "mer_bg2");
  press("mer_bg2");
  EXPECT_THAT(menu(), IsEmpty());
  EXPECT_EQ(sent("bud.syshire"), 1u);
  // The answer has put 9003 into slot 0 in place of the hero, so this slot now has a menu with
  // btn_fire.
  press("mer_bg0");
  EXPECT_THAT(menu(), ElementsAre(button("btn_check"), button("btn_fire")));
  choose("btn_check");
  EXPECT_EQ(lastRequest("bud.merinfo"), (Object{{"mid", 9003}, {"lv", 0}}));
}

TEST_F(Mercenaries, AFriendOutOfRangeIsMarkedUnhirableEvenWhenHired) {
  openWithSystem();
  // 3013 is the first friend outside the 10 levels. In the whole list of 15 they are number 13,
  // index 12, and so stand in cell 0 of page 2.
  receive("bud.mercenary", R"({"info": {"id0": "$me.dbid", "id1": 3002, "id2": 3013}})");
  press("btn_down");
  ASSERT_EQ(textOf("lab_name0"), client().friends.buddies[12].name);
  auto* badge = nodeNamed("icon_role0")->childByTag<Sprite>(101);
  ASSERT_NE(badge, nullptr);
  EXPECT_THAT(badge->pictureName(), testing::EndsWith("unhirable.png"));
  press("icon_role0");
  EXPECT_THAT(menu(), ElementsAre(button("btn_check"), button("btn_pri_mail"), button("btn_fight")));
}

TEST_F(Mercenaries, AFightComesBackToTheSceneOfTheRouteThatOpenedTheScreen) {
  std::vector<SceneId> origins;
  // The battle is replaced by an empty scene that notes the origin it was given, so no fight is
  // run.
  routeTable().replace(SceneId::Battle, [&origins](SceneId origin) {
    origins.push_back(origin);
    return make<Scene>();
  });
  for (const LayerId route : {LayerId::Mercenary, LayerId::AtlasMercenary}) {
    model().systemBuff.mer = route == LayerId::AtlasMercenary;
    open(route);
    settle();
    press("icon_role0");
    choose("btn_fight");
    settle();
    EXPECT_EQ(lastRequest("bud.fight"), (Object{{"uid", 3001}}));
  }
  EXPECT_THAT(origins, ElementsAre(SceneId::MercenaryFight, SceneId::AtlasMercenary));
}

TEST_F(Mercenaries, TheWorldMapsRouteOpensTheScreenOverTheMapAndClosingShowsTheMap) {
  open(SceneId::AtlasMercenary);
  auto* screen = waitFor<MercenaryNewLayer>();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->visibleInTree());
  EXPECT_EQ(shown<AtlasLayer>(), nullptr);
  press("btn_close");
  EXPECT_NE(shown<AtlasLayer>(), nullptr);
}

// The line-up

class TeamLineUp : public Mercenaries {
 protected:
  void openTeam(int repu) {
    setVariables({{"repu", repu}});
    open(LayerId::MercenaryTeam);
    settle();
  }
};

TEST_F(TeamLineUp, OpensOnItsMercenariesAndKeepsTheOwnSetsForTheReputation) {
  // The own sets are the stored choice, yet with 0 reputation, below the 30000 they need, the
  // mercenaries' tab opens.
  model().mercenary.teampos = 1;
  openTeam(0);
  EXPECT_EQ(sent("team.sysinfo"), 1u);
  EXPECT_EQ(sent("team.userinfo"), 1u);
  EXPECT_EQ(names().size(), 6u);
  EXPECT_TRUE(hasBadge("icon_role0"));  // 9001 stands in the line-up
  EXPECT_TRUE(holdsFigure("mer_bg1"));

  press("btn_1");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "team_not_open", 30000));
  EXPECT_EQ(sent("team.change"), 0u);
  EXPECT_EQ(names().size(), 6u);
  press("btn_close");

  openTeam(40000);
  EXPECT_EQ(sent("team.sysinfo"), 1u);  // drawn from what came before
  press("btn_1");
  // teampos is still 1, so going to the own sets is no change, while leaving them is one.
  EXPECT_EQ(sent("team.change"), 0u);
  EXPECT_TRUE(isShown("merbg1"));
  EXPECT_FALSE(isShown("merbg2"));
  EXPECT_EQ(names().size(), 2u);  // the third set wears no coat
  press("btn_0");
  EXPECT_EQ(sent("team.change"), 1u);
}

// The veteran's third set wears no coat.
TEST_F(TeamLineUp, TheOwnSetsAreSwappedAndShownSkippingASetWithoutACoat) {
  openTeam(100000);
  press("btn_1");
  EXPECT_FALSE(holdsFigure("mer_bg2"));
  EXPECT_FALSE(isShown("icon_lv2"));
  carry("icon_role1", "mer_bg0");
  EXPECT_EQ(lastRequest("team.userexchange"), (Object{{"pos1", 1}, {"pos2", 0}}));
  // Sets 0 and 1 have traded places; the next drag trades them back.
  EXPECT_EQ(client().mercenary.teamInfo.users, (std::vector<int>{1, 0, 2}));
  carry("mer_bg0", "mer_bg1");
  EXPECT_EQ(lastRequest("team.userexchange"), (Object{{"pos1", 0}, {"pos2", 1}}));
  // None of these is an exchange: a drop on the list, two drops on the slot of the coatless third
  // set, and a drag from that slot.
  for (const auto& [from, to] : {std::pair{"mer_bg1", "icon_role5"}, std::pair{"mer_bg1", "mer_bg2"},
                                 std::pair{"icon_role0", "mer_bg2"}, std::pair{"mer_bg2", "mer_bg0"}}) {
    carry(from, to);
    EXPECT_EQ(sent("team.userexchange"), 2u) << from << " " << to;
  }

  // Without the second set's coat, the first stands third in line and is the server's second member.
  receive("team.userinfo", R"({"list": [1, 2, 0]})");
  std::erase_if(model().bag.bodyItems, [](const auto& item) { return item->iPos == position::coat(1); });
  // The bag was changed directly in the model, so leaving the tab and coming back redraws the
  // slots.
  press("btn_0");
  press("btn_1");
  EXPECT_FALSE(holdsFigure("mer_bg0"));
  press("mer_bg0");
  EXPECT_EQ(sent("manor.userinfo"), 0u);
  press("mer_bg2");
  EXPECT_EQ(lastRequest("manor.userinfo"), (Object{{"uid", Utility::getSelfId()}, {"idx", 1}}));
  ASSERT_NE(waitFor<RoleInfo2Layer>(), nullptr);
  press("RoleInfo2Layer/btn_close");
  press("icon_role0");
  EXPECT_EQ(sent("manor.userinfo"), 2u);
  EXPECT_EQ(lastRequest("manor.userinfo"), (Object{{"uid", Utility::getSelfId()}, {"idx", 1}}));
  ASSERT_NE(waitFor<RoleInfo2Layer>(), nullptr);
  press("RoleInfo2Layer/btn_close");

  // A line-up of one place: the other sets and slots stand nowhere in it.
  receive("team.userinfo", R"({"list": [0]})");
  press("icon_role1");
  press("mer_bg1");
  carry("icon_role2", "mer_bg0");
  carry("mer_bg1", "mer_bg0");
  EXPECT_EQ(sent("manor.userinfo"), 2u);
  EXPECT_EQ(sent("team.userexchange"), 2u);
}

// The hero that an answer names stands with its pet, whose sheets and parts the card's loader has read.
TEST_F(Mercenaries, TheHerosCardReadsAheadItsPetsPictures) {
  model().battle.shownHero.iPetId = 30001;
  model().battle.shownHero.iPetType = 1;
  open(LayerId::RoleInfo2, model().battle.shownHero);
  ASSERT_NE(waitFor<RoleInfo2Layer>(), nullptr);
  std::vector<Node*> pet;
  for (ActionSprite* figure : sandbox::allShown<ActionSprite>(nodeNamed("role_bg"))) {
    // The pet's figure carries the tag after the usual one, which keeps the hero's own pictures
    // out of the count.
    if (figure->tag() == FigurePlace::usualTag + 1) pet.push_back(figure);
  }
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::RoleInfo2, pet);
  // Without pictures to look at, the check on unread ones would pass for nothing.
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(2u)));
  EXPECT_THAT(pictures.unread, IsEmpty());
}

TEST_F(TeamLineUp, MercenariesAreHiredSwappedAndDismissed) {
  openTeam(0);
  press("icon_role2");
  choose("btn_hire");
  EXPECT_EQ(lastRequest("team.syshire"), (Object{{"id", 9003}, {"pos", 2}}));
  // 9001 moves to slot 2 and 9003 to slot 1, so the next drag dismisses 9001.
  carry("mer_bg1", "mer_bg2");
  EXPECT_EQ(lastRequest("team.sysexchange"), (Object{{"pos1", 1}, {"pos2", 2}}));
  carry("mer_bg2", "icon_role0");
  EXPECT_EQ(lastRequest("team.sysfire"), (Object{{"pos", 2}}));
  carry("mer_bg0", "icon_role0");
  EXPECT_EQ(sent("team.sysfire"), 1u);
}

}  // namespace
