/*
 * Checks two tomb screens: one sends arch.check and tells its result, the other trades curios for
 * goods and upgrades. For the first, a test sets the next answer, runs a check and reads the
 * banner or warning. For the second, a test collects the cells of a layout in list order and
 * presses the button inside one of them. The shop's expected texts come from comparing the curios
 * held with the price of each good.
 */
#include <fmt/format.h>

#include "client/player/system_buff.h"
#include "core/item_names.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/label.h"
#include "screens/adventure/tomb/arch_check_layer.h"
#include "screens/adventure/tomb/arch_shop_layer.h"
#include "tests/screens/adventure/tomb_fixture.h"

namespace {

class TombCheck : public TombTest {
 protected:
  TombCheck() {
    receive("arch.init");
    open(LayerId::ArchCheck);
  }
  // checks_ holds how many requests earlier calls have seen, so each call waits for one more and
  // fails to go on if the press sent nothing. A check sent without this method would leave the
  // count behind, and the next wait would end too early.
  void check() {
    press("btn_check");
    waitUntil([&] { return sent("arch.check") > checks_; });
    ++checks_;
    settle();
  }
  std::size_t checks_ = 0;
};

TEST_F(TombCheck, ACheckNeedsAMagnifierEvenWithGoldEnough) {
  EXPECT_EQ(textOf("lab_money"), "5000");
  setVariables({{"curio0", 0}});
  press("btn_check");
  EXPECT_EQ(shownWarning(), archWord("no_enough_curio0"));
  // Leaves time for a delayed request; without it the count of 0 might be read too soon.
  wait(2);
  EXPECT_EQ(sent("arch.check"), 0);
}

TEST_F(TombCheck, EveryResultIsToldAndTheButtonComesBack) {
  struct Case {
    const char* answer;
    std::string banner;
  };
  // The item named in a banner is 90010 plus the type: type 2 gives 90012 and type 4 gives 90014.
  // A result of 2 names none.
  const std::vector<Case> cases{
      {R"({"result": 1, "type": 2, "num": 1})", archWord("check_success", Utility::getItemName(90012))},
      {R"({"result": 2, "type": 0, "num": 0})", archWord("check_fail")},
      {R"({"result": 3, "type": 4, "num": 1})", archWord("check_break", Utility::getItemName(90014))},
  };
  for (const Case& each : cases) {
    server.answerNext("arch.check", each.answer);
    check();
    EXPECT_EQ(shownBanner(), each.banner) << each.answer;
    EXPECT_FALSE(Utility::isSpriteGray(nodeNamed("btn_check"))) << each.answer;
    // Each banner must be gone before the next answer is told.
    clearPrompts();
  }
}

TEST_F(TombCheck, ARefusedCheckGivesTheButtonBack) {
  server.answerNext("arch.check", R"({"ret": 5})");
  check();
  EXPECT_EQ(shownWarning(), "arch.check:5");
  clearPrompts();
  check();  // the button answers a finger again
}

// The veteran holds 9, 7, 5, 3 and 2 curios of the five kinds, and the practice goods of a tab cost 6, 3, 2 and 10.
class TombShop : public TombTest {
 protected:
  TombShop() {
    // Set before the shop opens, so that the layer is built with it.
    model().systemBuff.reveal = true;
    open(LayerId::ArchShop);
  }
  /// The rows or goods of that layout, in the order of the list.
  static std::vector<UILayer*> cells(std::string_view layout) {
    // The pointers belong to the screen, not to the caller. They must be collected again once a
    // tab is changed or its rows are rebuilt.
    std::vector<UILayer*> found;
    for (UILayer* layer : sandbox::allShown<UILayer>(shown<ArchShopLayer>())) {
      if (layer->layoutName() == layout) found.push_back(layer);
    }
    return found;
  }
  int asked(int tab) {
    int count = 0;
    // The comparison adds 1 or 0.
    for (const sfs::Object& request : server.received("arch.getshop")) count += request.getOr("type", 0) == tab;
    return count;
  }
};

TEST_F(TombShop, ATabsGoodsAreAskedForOnce) {
  // Opening the shop has already asked for type 1. The buttons count from 0 and the types from 1,
  // so btn_shop1 asks for type 2, and going back and forth asks for nothing more.
  EXPECT_EQ(asked(1), 1);
  EXPECT_EQ(cells("tomb_exchange_item.map").size(), 4u);
  press("btn_shop1");
  press("btn_shop0");
  press("btn_shop1");
  EXPECT_EQ(asked(1), 1);
  EXPECT_EQ(asked(2), 1);
  EXPECT_EQ(cells("tomb_exchange_item.map").size(), 4u);
}

TEST_F(TombShop, AGoodTooDearLooksGreyAndSaysWhy) {
  const std::vector<UILayer*> goods = cells("tomb_exchange_item.map");
  ASSERT_EQ(goods.size(), 4u);
  // The last good costs 10 and 9 are held, so its button is grey, yet it still answers the press
  // below with the reason. The first costs 6 and looks normal.
  EXPECT_TRUE(Utility::isSpriteGray(goods[3]->node("btn_exchange")));
  EXPECT_FALSE(Utility::isSpriteGray(goods[0]->node("btn_exchange")));
  EXPECT_EQ(goods[1]->node<Label>("lab_level")->text(), "Lv2");

  press(goods[3]->node("btn_exchange"));
  EXPECT_EQ(shownWarning(), archWord("no_enough_curio", Utility::getItemName(90011)));
  clearPrompts();

  press(goods[2]->node("btn_exchange"));
  EXPECT_EQ(shownWarning(),
            word("confirmWord.plist", "confirm_exchange", 2, Utility::getItemName(90011), Utility::getItemName(90008)));
  agree();
  EXPECT_EQ(lastRequest("arch.buy"), (sfs::Object{{"type", 1}, {"id", 90008}}));
  EXPECT_EQ(shownBanner(), archWord("exchange_success"));
}

// Each good of each tab answers a finger on its own button, at the point where it is drawn.
TEST_F(TombShop, EveryGoodOfEveryTabAsksItsOwnPrice) {
  const int held[] = {9, 7, 5, 3, 2};
  const int prices[] = {6, 3, 2, 10};
  for (int tab = 1; tab <= 5; ++tab) {
    press(fmt::format("btn_shop{}", tab - 1));
    // Tab 2, for instance, offers 50002, 90102, 90008 and 40002; the third good is the same in
    // each tab.
    const int goodIds[] = {50000 + tab, 90100 + tab, 90008, 40000 + tab};
    const std::string curio = Utility::getItemName(90010 + tab);
    const std::vector<UILayer*> goods = cells("tomb_exchange_item.map");
    ASSERT_EQ(goods.size(), 4u) << "tab " << tab;
    for (int good = 0; good < 4; ++good) {
      press(goods[good]->node("btn_exchange"));
      const std::string asked =
          held[tab - 1] >= prices[good]
              ? word("confirmWord.plist", "confirm_exchange", prices[good], curio, Utility::getItemName(goodIds[good]))
              : archWord("no_enough_curio", curio);
      EXPECT_EQ(shownWarning(), asked) << "tab " << tab << ", good " << good;
      // Closes the confirmation without agreeing, which is why no arch.buy is sent in the whole
      // round.
      clearPrompts();
    }
  }
  EXPECT_EQ(sent("arch.buy"), 0);
}

TEST_F(TombShop, AGoodsPictureShowsItsDetails) {
  const std::vector<UILayer*> goods = cells("tomb_exchange_item.map");
  ASSERT_EQ(goods.size(), 4u);
  press(goods[3]->node("lab_title"));
  // 40001 is the last good of the first tab, which is open from the start.
  EXPECT_EQ(lastRequest("item.getitem"), (sfs::Object{{"id", 40001}}));
}

TEST_F(TombShop, TheLastUpgradeIsPaidInDiamondsAndAnUpgradeTakesItsStones) {
  press("btn_shop5");
  EXPECT_EQ(lastRequest("arch.getcurioreveal"), (sfs::Object{{"first", true}}));
  std::vector<UILayer*> rows = cells("tomb_exchange_shop_item.map");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->node<Label>("lab_3")->text(), fmt::format("{} x20000", Utility::getItemName(90002)));
  EXPECT_EQ(rows[2]->node<Label>("lab_3")->text(), fmt::format("{} x100", Utility::getItemName(90001)));
  // Held against needed: 7 curios of the second kind, 3 for the upgrade.
  EXPECT_EQ(rows[0]->node<Label>("lab_1")->text(), fmt::format("{} 7/3", Utility::getItemName(90012)));
  press(rows[2]->node("btn_ex"));  // 2 of the 5 stones
  EXPECT_EQ(sent("arch.curioreveal"), 0);

  press(rows[0]->node("btn_ex"));
  // The index counts the rows from 0.
  EXPECT_EQ(lastRequest("arch.curioreveal"), (sfs::Object{{"index", 0}}));
  // The rows are collected afresh, since the stones on show change with the upgrade.
  rows = cells("tomb_exchange_shop_item.map");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->node<Label>("lab_2")->text(), fmt::format("{} 3/1", Utility::getItemName(10052)));
}

}  // namespace
