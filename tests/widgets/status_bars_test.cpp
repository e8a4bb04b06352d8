/*
 * Checks the bars and plates that show the player's money, level, energy, main task and gifts, and
 * the screens that their buttons open. Tests change variables or the model, fire an event where
 * the model alone does not announce the change, and then read texts, widths and touch targets by
 * node name. The fixture keeps the parent of the latest head bar and the parent handed to a
 * watched route, so that the two can be compared.
 */
#include "client/main_task/main_task.h"
#include "client/player/player.h"
#include "client/player/vip.h"
#include "client/shop/shop.h"
#include "core/config/growth.h"
#include "core/config/system.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "tests/support/game/game.h"
#include "ui/router/route_table.h"
#include "widgets/energy_layer.h"
#include "widgets/gift_reward_layer.h"
#include "widgets/gold_layer.h"
#include "widgets/icons.h"
#include "widgets/role_head_layer.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class StatusBars : public SignedIn {
 protected:
  // Each call makes a new parent and overwrites host, while an earlier bar stays on the scene
  // until it is removed. A test with two bars must therefore keep its own pointers.
  RoleHeadLayer* showHeadBar(std::string_view flag = "AtlasLayer") {
    host = show(make<Node>());
    return host->addChild(RoleHeadLayer::layerWithFlag(flag));
  }

  /// Notes the screen that the pop-up would be opened for, in place of building it. The other routes stay, with the
  /// layouts of the bars.
  void watch(LayerId id) {
    // The null result means that no screen is built; the parent noted in openedFor is the only
    // trace of the opening.
    routeTable().replace(id, [this](const RouteArgument&, Node* father) -> Owned<UILayer> {
      openedFor = father;
      return nullptr;
    });
  }

  // Compares the drawn width with the full width of the texture, so a quarter-full gauge gives
  // 0.25. The name must belong to a Sprite that has a texture.
  static float filled(const char* name) {
    const auto* bar = dynamic_cast<Sprite*>(nodeNamed(name));
    return bar->width() / bar->texture()->size().width;
  }

  Node* host = nullptr;
  // Null until a watched route is called, which is what the waits look for.
  Node* openedFor = nullptr;
};

TEST_F(StatusBars, TheOtherBarsStillFollowTheMoneyAfterOneOfAPairCloses) {
  Node* shop = show(make<Node>());
  Node* bag = show(make<Node>());
  Utility::createGoldLayer(shop);
  GoldLayer* gold = Utility::createGoldLayer(bag, {}, true);
  RoleHeadLayer* closing = showHeadBar();
  RoleHeadLayer* head = showHeadBar();
  // The older bar of each pair goes first, so the survivors must still get the change although a
  // bar of their own kind has left.
  shop->removeFromParent();
  closing->removeFromParent();

  setVariables({{"gold", 4321}, {"diamond", 77}, {"refine", 9}});
  EXPECT_THAT(texts(gold), ElementsAre("4321", "77", "9"));
  EXPECT_THAT(texts(head), testing::IsSupersetOf({"4321", "77"}));
}

TEST_F(StatusBars, TheGoldBarKeepsToTheWindowsCornerAndCountsOneMoreThing) {
  Node* screen = show(make<Node>());
  screen->setPosition(100, 600);
  GoldLayer* bar = Utility::createGoldLayer(screen, {290, 0});
  // The point one bar height below the bar's origin lands on (290, 0) in the world. The screen's
  // own position of (100, 600) must not be added to the offset.
  EXPECT_EQ(bar->toWorld({0, -bar->height()}), Point(290, 0));
  EXPECT_FALSE(isShown("other_bg"));

  bar->setOtherIcon(10031);
  bar->refreshOtherCount(5);
  EXPECT_EQ(textOf("other_bg"), "5");
  // The icon is swapped between counts and the count is then written twice; the text must be the
  // last count alone, "7" and not "67".
  bar->refreshOtherIcon(Utility::createItemIconEx(90016));
  bar->refreshOtherCount(6);
  bar->refreshOtherCount(7);
  EXPECT_EQ(textOf("other_bg"), "7");
}

TEST_F(StatusBars, GaugesFillUpToTheirEndsAndStayEmptyWithoutATable) {
  showHeadBar();
  // Level 3 is also the highest level here, and its expected limit is the second entry, 400. With
  // 100 points the gauge stands at 100 / 400 = 0.25.
  g_sys_maxlv = 3;
  g_role_vExp = {100, 400, 900};
  setVariables({{"level", 3}, {"exp", 100}, {"hp", 250}});
  EXPECT_EQ(textOf("lab_exp"), "100/400");
  EXPECT_FLOAT_EQ(filled("bar_exp"), 0.25f);
  // Energy may exceed its limit: the text keeps 250/200 while the gauge stops at full width.
  EXPECT_EQ(textOf("lab_eng"), "250/200");
  EXPECT_FLOAT_EQ(filled("bar_eng"), 1);

  // Only the energy is set after the table is emptied, yet the experience gauge must drop to
  // nothing as well.
  g_role_vExp.clear();
  setVariables({{"hp", 0}});
  EXPECT_FLOAT_EQ(filled("bar_exp"), 0);
  EXPECT_FLOAT_EQ(filled("bar_eng"), 0);
}

TEST_F(StatusBars, TheMainTaskTakesThePlaceOfHiddenMercenaries) {
  model().mainTask.hasTask = true;
  RoleHeadLayer* bar = showHeadBar();
  // Both centres are taken before anything is hidden, because hiding the mercenaries moves the
  // task button.
  const Point mercenaryPlace = nodeNamed("btn_mer")->worldBox().centre();
  const Point ownPlace = nodeNamed("btn_maintask")->worldBox().centre();

  bar->setMerIsVisible(false);
  EXPECT_EQ(bar->getTouchWithPoint(mercenaryPlace)->node(), bar->node("btn_maintask"));
  bar->setMerIsVisible(true);
  EXPECT_EQ(bar->getTouchWithPoint(ownPlace)->node(), bar->node("btn_maintask"));

  model().mainTask.fin = true;
  fire(event::mainTaskFinish);
  EXPECT_THAT(texts(bar->node("btn_maintask")->parent()), ElementsAre("1"));

  // The first bar is removed so that the lookup by name can only meet the new one. Under this flag
  // the task button stays hidden even with the mercenaries gone and a task event fired.
  host->removeFromParent();
  showHeadBar("TrialTowerScene")->setMerIsVisible(false);
  fire(event::mainTaskNext);
  EXPECT_FALSE(isShown("btn_maintask"));
}

TEST_F(StatusBars, ButtonsOpenTheirScreensForTheHost) {
  struct Case {
    std::string_view flag;
    const char* button;
    LayerId opens;
  };
  // The first entry has to name Case, since the element type of the list is deduced from it. The
  // same btn_mer leads to different screens depending on the flag.
  for (const Case& each : {Case{"AtlasLayer", "btn_head", LayerId::Bag},
                           {"AtlasLayer", "btn_skill", LayerId::Skill},
                           {"AtlasLayer", "btn_mer", LayerId::AtlasMercenary},
                           {"DoorLayer", "btn_mer", LayerId::MercenaryTeam}}) {
    showHeadBar(each.flag);
    watch(each.opens);
    tap(each.button);
    waitUntil([&] { return openedFor != nullptr; });
    // The exchange also clears the note; otherwise the next round's wait would end at once on the
    // old parent.
    EXPECT_EQ(std::exchange(openedFor, nullptr), host) << each.button;
    host->removeFromParent();
  }

  showHeadBar();
  // The required level is raised to 99, and the same number must be filled into the warning.
  g_mer_iLevelUnLockMerOne = 99;
  tap("btn_mer");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "mer_lv_limit", 99));
}

TEST_F(StatusBars, EnergyIsSoldUntilTodaysAllowanceIsUsedAndThenTheVipPageIsOffered) {
  showHeadBar();
  model().player.systemInfo.energyBought = 0;
  tap("btn_buyeng");
  confirm();
  settle();
  EXPECT_EQ(server.received("sys.buyhp").size(), 1);

  clearPrompts();
  // The count now equals the allowance, the first value at which no purchase is left. The tap
  // warns, and confirming leads to the VIP page instead of a purchase.
  model().player.systemInfo.energyBought = Utility::getVipTimes(VipAllowance::energyPurchases);
  watch(LayerId::Vip);
  tap("btn_buyeng");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "no_times"));
  confirm();
  waitUntil([&] { return openedFor != nullptr; });
  EXPECT_EQ(openedFor, host);
}

TEST_F(StatusBars, TheEnergyPlateFollowsTheEnergy) {
  EnergyLayer* plate = Utility::createEnergyLayer(nullptr, 0);
  setVariables({{"hp", 35}});
  EXPECT_THAT(texts(plate), ElementsAre("35/200"));
  EXPECT_EQ(plate->toWorld({}), Point(0, 640));
}

TEST_F(StatusBars, AGiftIsClaimedByATapAndTheGridShrinksWithTheList) {
  auto& gifts = model().shop.giftLists;
  gifts.clear();
  // The ids run from 71 to 74, so the touch area at index 3 must ask for gift 74.
  for (int n = 1; n <= 4; ++n) gifts.push_back({.id = 70 + n, .nameid = 40000 + n, .iconid = 40000 + n});
  GiftRewardLayer* grid = show(createScreen<GiftRewardLayer>());
  grid->setPosition(480, 500);
  waitForPictures(grid);
  EXPECT_EQ(grid->width(), 304);

  server.hold("item.getgift");
  tap(grid->toWorld(grid->touchAreas()[3]->centre()));
  settle();
  EXPECT_EQ(lastRequest("item.getgift").getOr("id", 0), 74);

  // Shrinking the list does not tell the grid; the event makes it lay itself out again.
  gifts.resize(1);
  fire(event::getGift);
  EXPECT_EQ(grid->width(), 112);
}

}  // namespace
