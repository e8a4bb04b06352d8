#include "core/config/growth.h"
#include "screens/growth/totem/totem_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/screen/touch_rect.h"

namespace {

// The practice totem stands at the third level of its second grade; its step 24 (the eighth level) evolves.
class Totem : public ByHand {
 protected:
  Totem() { setVariables({{"gold", 1000000}, {"blueeng", 1000}, {"redeng", 1000}}); }

  static bool enabled(std::string_view name) {
    TouchRect* area = shown<TotemLayer>()->getTouch(nodeNamed(name));
    EXPECT_NE(area, nullptr) << name;
    return area != nullptr && area->getIsEnabled();
  }

  void openAtEvolve() {
    server.answerNext("wizard.getinfo", {{"wid", 23}, {"type", 2}, {"grade", 1}, {"level", 8}, {"exp", 0}});
    open(LayerId::Totem);
    wait(0.5);
  }
};

TEST_F(Totem, FeedingSendsItsKindAndShowsTheDaysGoldAllowance) {
  open(LayerId::Totem);
  wait(0.5);
  EXPECT_EQ(textOf("lab_exp"), "420/1200");
  press("btn_addexp2");
  EXPECT_EQ(lastRequest("wizard.addexp"), (sfs::Object{{"type", 2}}));
  wait(3);
  EXPECT_EQ(textOf("lab_exp"), "820/1200");
}

TEST_F(Totem, FeedingClimbsToTheEighthLevelAndEvolvingPassesToTheNextType) {
  open(LayerId::Totem);
  wait(0.5);
  for (int feed = 0; feed < 5; ++feed) {
    press("btn_addexp3");
    wait(3);
  }
  EXPECT_FALSE(isShown("layer_addexp"));
  EXPECT_EQ(textOf("lab_evo_price"), "x40000");
  EXPECT_EQ(textOf("lab_itemname1"), "Whetstone 7/4");
  press("btn_evo");
  wait(3);
  EXPECT_EQ(textOf("lab_wizard_name"), "Totem 2");
  EXPECT_EQ(textOf("lab_exp"), "0/1700");
  EXPECT_EQ(sent("wizard.upgrade"), 1u);
}

TEST_F(Totem, GoldFeedingStopsAtTheAllowanceAndWithoutOne) {
  for (const std::vector<int>& allowance : {std::vector<int>{2}, std::vector<int>{}}) {
    open(LayerId::Totem);
    g_wizard_vGoldTimes = allowance;
    receive("wizard.getinfo");
    wait(0.5);
    EXPECT_FALSE(enabled("btn_addexp1")) << allowance.size();
    press("btn_addexp1");
    EXPECT_EQ(sent("wizard.addexp"), 0u);
    press("btn_close");
  }
}

TEST_F(Totem, ARefusedEvolveLetsThePlayerTryAgain) {
  openAtEvolve();
  receive("item.getnum", R"({"id": 10001, "num": 50})");
  receive("item.getnum", R"({"id": 10002, "num": 50})");
  for (int code : {8, 14}) {
    server.answerNext("wizard.upgrade", {{"ret", code}});
    press("btn_evo");
    clearPrompts();
    wait(0.5);
    EXPECT_TRUE(enabled("btn_evo")) << code;
  }
  EXPECT_EQ(sent("wizard.upgrade"), 2u);
}

}  // namespace
