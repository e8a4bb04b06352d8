/*
 * Sets up player variables, price lists and model state, calls one of the offer or tutorial
 * openers, and then reads what came of it: the warning on screen, a callback count, a request that
 * reached the server or a chapter that was opened. The price lists and limits are globals, so a
 * test assigns the ones its numbers rest on before it asks. Where a test raises several prompts in
 * a row, the old one is confirmed or cleared first, so that the next text read belongs to the next
 * question.
 */
#include "client/player/offers.h"

#include "client/player/player.h"
#include "client/session/session.h"
#include "client/tower/tower.h"
#include "client/tutorial/tutorial.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/adventure.h"
#include "core/config/system.h"
#include "core/store/flags.h"
#include "tests/support/game/game.h"
#include "ui/router/route_table.h"

using namespace Utility;

namespace {

using Offers = SignedIn;

TEST_F(Offers, AGivenPriceIsCheckedWhenThePlayerConfirmsAndOtherwiseLeftToTheServer) {
  int sent = 0;
  const Callback send = Callback::unowned([&] { ++sent; });
  const auto ask = [&] { confirmPrice("tower_1", Cost{CostType::Gold, 50}, send, 50); };
  setVariables({{"gold", 50}});
  ask();
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "tower_1", 50));
  EXPECT_EQ(sent, 0);
  confirm();
  EXPECT_EQ(sent, 1);

  ask();
  // The gold falls from 50 to 49 between the question and the answer. A check made only on asking
  // would let this through; the price is compared again on confirming, so the count stays at 1.
  setVariables({{"gold", 49}});
  confirm();
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "no_gold"));
  clearPrompts();

  // This form carries no Cost. The player still has 49 gold against a price of 50, yet the
  // callback runs, because there is nothing for the client to compare.
  confirmPrice("tower_1", send, 50);
  confirm();
  EXPECT_EQ(sent, 2);

  // A question may name its confirm button's word.
  confirmPrice({"tower_1", "btn_buy"}, send, 50);
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "tower_1", 50));
  EXPECT_EQ(textOf("btn_confirm"), word("btnWord.plist", "btn_buy"));
  confirm();
  EXPECT_EQ(sent, 3);
}

TEST_F(Offers, EnergyIsOfferedWhileTodaysPurchasesLast) {
  setVariables({{"vip", 0}});
  g_sys_vBuyEnergyTimes = {7};
  g_sys_vPriceBuyEnergy = {10, 20, 30, 40};
  // VIP level 0 reads the first limit, 7, so seven purchases use up the day and the price is never
  // asked.
  model().player.systemInfo.energyBought = 7;
  buyEnergy();
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "no_times"));
  clearPrompts();

  model().player.systemInfo.energyBought = 6;
  buyEnergy();
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "buy_energy", 30, g_sys_iEneryBuy));
  server.hold("sys.buyhp");
  confirm();
  settle();
  EXPECT_EQ(server.received("sys.buyhp").size(), 1);
}

TEST_F(Offers, EnergyGetsDearerInBandsAndAPriceMissingFromTheListIsZero) {
  g_sys_vPriceBuyEnergy = {10, 20, 30};
  // The rows sit on the edges of the bands: no purchase reads the first entry, 1 to 5 the second,
  // 6 to 20 the third. At 21 the fourth entry is wanted, which a list of three lacks, so the price
  // is 0.
  for (const auto& [bought, price] : {std::pair{0, 10}, {1, 20}, {5, 20}, {6, 30}, {20, 30}, {21, 0}}) {
    EXPECT_EQ(getBuyHpPrice(bought), price) << bought;
  }
}

TEST_F(Offers, TowerAttemptsDependOnTheVipLevelAndOnPurchases) {
  struct Case {
    int vip, bought;
    bool charge;
    std::string text;
  };
  g_tower_vAddLimit = {2, 2, 5};
  g_tower_iPriceAddTimes = 50;
  // One attempt bought makes the next cost 50 * (1 + 1) = 100. At the limit of 2 the answer turns
  // on whether charging is enabled. VIP level 2 is the last in the list, and there its limit of 5
  // ends the matter even with charging on.
  for (const Case& row : {Case{0, 1, true, word("confirmWord.plist", "tower_1", 100)},
                          Case{0, 2, true, word("confirmWord.plist", "tower_2")},
                          Case{0, 2, false, word("warningWord.plist", "tower_enter_no_times")},
                          Case{2, 5, true, word("warningWord.plist", "no_times")}}) {
    setVariables({{"vip", row.vip}});
    model().tower.bcount = row.bought;
    model().session.chargeEnabled = row.charge;
    buyTowerTimes();
    EXPECT_EQ(shownWarning(), row.text);
    clearPrompts();
  }
}

TEST_F(Offers, GoldExchangesGetDearerInSteps) {
  g_sys_vPriceExGold = {2, 25, 40, 60, 90};
  // Below ten exchanges the first entry is a step, not a price: after 9 the next costs 2 * (9 + 1)
  // = 20. From 10 on the later entries are flat prices.
  for (const auto& [used, price] : {std::pair{0, 2}, {9, 20}, {10, 25}, {29, 25}, {30, 40}, {199, 60}, {200, 90}}) {
    EXPECT_EQ(getExchangeGoldPrice(used), price) << used;
  }
  g_sys_vPriceExGold.clear();
  EXPECT_EQ(getExchangeGoldPrice(200), 0);
}

TEST_F(Offers, TheTutorialOpensOnlyWhenItIsDueAndNoOverlayIsUp) {
  std::vector<int> chapters;
  // Stands in for the real tutorial layer and notes each chapter it is opened with. The argument
  // is dereferenced as an int, so an opener has to pass one.
  routeTable().replace(LayerId::Teach, [&](const RouteArgument& chapter) {
    chapters.push_back(*chapter.get<int>());
    return make<UILayer>();
  });
  model().tutorial.teachStatus = 4;
  DataBase::saveHelpAutoPopup(3, HelpPopup::due);
  // While this flag is up, all three checks below must leave the chapter list empty, although a
  // chapter and a help page are both due.
  model().tutorial.isTeaching = true;
  checkTeach(scene());
  checkTeachHelp(scene(), 3);
  checkTeachTeamAtlas(scene());

  model().tutorial.isTeaching = false;
  checkTeach(scene());
  // The overlay comes a frame later, and a second check meanwhile opens nothing.
  checkTeach(scene());
  frames(3);
  // Lowered by hand so that the flag does not block the help check that follows.
  model().tutorial.isTeaching = false;
  checkTeachHelp(scene(), 3);
  checkTeachHelp(scene(), 3);
  checkTeach(scene());
  checkTeachHelper(scene());
  frames(3);
  // 4 is teachStatus passed on as the chapter. Of the four later calls only one opens anything,
  // the help page of type 3, which arrives as chapter 7.
  EXPECT_THAT(chapters, testing::ElementsAre(4, 7));
  EXPECT_EQ(client().tutorial.teachHelpType, 3);
}

}  // namespace
