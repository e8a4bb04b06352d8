/*
 * Walks through the VIP screen: the page it opens on, the privileges it lists, the box sold for a
 * level and its links to the top-up and home screens. The player's level and points are set in the
 * model before the screen opens, and the page follows from them: it is the next level's, or the
 * last one at the top. Boxes come from the server in the answer to act.init8, and purchases are
 * kept there, so a reopened screen asks for the state again.
 */
#include "client/player/vip.h"
#include "client/bag/bag.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/player/player.h"
#include "client/player/system_buff.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture.h"
#include "screens/home/hub/home_layer.h"
#include "screens/shop/charge/charge_layer.h"
#include "screens/shop/vip/vip_new_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/scroll_list.h"

namespace {

using sfs::Object;

// The veteran is at VIP 7 with 12500 points; VIP 8 needs 20000. The VIP boxes are those of levels 1, 3 and 6.
class Vip : public ByHand {
 protected:
  // Counts the lines of the list on show, one for each privilege of the current page.
  int rows() { return shown<ScrollList>()->getSubNodeCount(); }
};

TEST_F(Vip, ShowsTheNextLevelFirstAndWhatIsMissing) {
  open(LayerId::Vip);
  EXPECT_EQ(lastRequest("act.init8"), (Object{{"id", 0}}));
  EXPECT_EQ(textOf("lab_progress"), "12500/20000");
  // The missing points are 20000 - 12500 = 7500, named together with the level that they lead to.
  EXPECT_EQ(textOf("lab_tip"), word("vipWord.plist", "vip_tip", 7500, 8));
  EXPECT_EQ(textOf("label_pagenum"), "8/10");
  EXPECT_EQ(textOf("lab_next_level"), word("vipWord.plist", "next_vip", 8));
  EXPECT_EQ(rows(), 4);
  // From page 8 the three presses lead to 9, 10 and round to 1.
  press("btn_down");
  press("btn_down");
  press("btn_down");
  EXPECT_EQ(textOf("label_pagenum"), "1/10") << "past the last page is the first";
}

TEST_F(Vip, TheBarStopsFullAndTheTopLevelHasNothingToReach) {
  setVariables({{"vip", 10}, {"vipscore", 250000}});
  open(LayerId::Vip);
  auto* bar = dynamic_cast<Sprite*>(nodeNamed("progress_bar"));
  // The bar is drawn by cropping its texture, so full means a crop as wide as the texture; points
  // beyond the top must not widen it further.
  EXPECT_EQ(bar->textureRect().size.width, bar->texture()->size().width);
  EXPECT_EQ(textOf("lab_tip"), word("vipWord.plist", "vip_tip2"));
  EXPECT_EQ(textOf("label_pagenum"), "10/10");
}

// Leaving rows out must not shift the others: the word for the cages is still looked up as number
// 4 of level 2, although the list is shorter.
TEST_F(Vip, WithoutTotemsTheirPrivilegesAreLeftOutAndTheOthersKeepTheirNumbers) {
  model().systemBuff.wizard = false;
  setVariables({{"vip", 1}});
  open(LayerId::Vip);
  EXPECT_EQ(textOf("label_pagenum"), "2/10");
  EXPECT_EQ(rows(), 5);
  const std::string cages = word("vipWord.plist", "vip2_content4", Utility::getVipTimes(VipAllowance::slaveCages, 2));
  EXPECT_THAT(texts(), testing::Contains(cages));
}

TEST_F(Vip, ALevelsBoxIsBoughtUntilItIsSoldOut) {
  setVariables({{"vip", 0}});
  open(LayerId::Vip);
  EXPECT_EQ(textOf("lab_cur_level"), word("vipWord.plist", "no_vip"));
  EXPECT_EQ(textOf("label_pagenum"), "1/10");
  EXPECT_EQ(textOf("lab_price1"), "100");
  EXPECT_EQ(textOf("lab_price2"), "50");
  // At VIP 0 the page on show is already that of level 1, so the box is visible and priced, but
  // its level has not been reached.
  press("btn_buy");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "vip_level"));
  clearPrompts();
  EXPECT_NE(textOf("lab_buy"), word("btnWord.plist", "btn_buy2")) << "a VIP 0 player is refused the first rank's box";

  // A patron of the first rank buys its box.
  setVariables({{"vip", 1}});
  press("btn_buy");
  // The request names the offer, 8, and within it the box by its level.
  EXPECT_EQ(lastRequest("act.rec8"), (Object{{"id", 8}, {"detid", 1}}));
  EXPECT_EQ(textOf("lab_buy"), word("btnWord.plist", "btn_buy2"));
  press("btn_close");
  open(LayerId::Vip);
  // The offer is known by now, so the reopened screen asks for the state of number 8 instead of
  // starting with act.init8 and 0.
  EXPECT_EQ(lastRequest("act.getinfo8"), (Object{{"id", 8}}));
  // At VIP 1 the screen opens on page 2, one page past the box that was bought.
  press("btn_up");
  EXPECT_EQ(textOf("label_pagenum"), "1/10");
  EXPECT_EQ(textOf("lab_buy"), word("btnWord.plist", "btn_buy2")) << "the server remembers";
}

TEST_F(Vip, ALevelWithoutABoxOffersNone) {
  setVariables({{"vip", 0}});
  // Offers a box for level 1 alone, so that one press leads from a page with a box to a page
  // without.
  server.answerNext("act.init8", R"({"id": 8, "time": 600, "det": [{"detid": 1, "max": 1, "items": [
    {"id": 90001, "qty": 50, "lv": 100}, {"id": 40003, "icon": 40003, "nid": 40003, "qty": 1, "bagqty": 1}]}]})");
  open(LayerId::Vip);
  EXPECT_TRUE(isShown("btn_buy"));
  press("btn_down");
  EXPECT_FALSE(isShown("btn_buy")) << "VIP 2 has no box";
}

TEST_F(Vip, OnlyTheBoxThatThisScreenAskedForOpensHere) {
  setVariables({{"vip", 0}});
  open(LayerId::Vip);
  // An answer that nobody here asked for, with a different box from the one requested below; the
  // screen must tell the two cases apart, as both arrive under the same command.
  receive("item.getbox", R"({"box": {"@": "box", "id": 40011, "nid": 40011, "icon": 40011}})");
  EXPECT_EQ(shown<InfoPopup>(), nullptr) << "another screen's box";
  press("btn_icon");
  EXPECT_EQ(lastRequest("item.getbox"), (Object{{"id", 40003}}));
  EXPECT_NE(shown<InfoPopup>(), nullptr);
}

TEST_F(Vip, TheTopUpAndTheVipScreenTakeEachOthersPlace) {
  open(LayerId::Charge);
  press("btn_vip");
  EXPECT_NE(waitFor<VIPNewLayer>(), nullptr);
  EXPECT_EQ(shown<ChargeLayer>(), nullptr);
  // The request tells a swap from a real close of the top-up screen, and none may go out here.
  EXPECT_EQ(sent("iap.checkmisspp"), 0u) << "the swap is no close";
  press("btn_charge");
  EXPECT_NE(waitFor<ChargeLayer>(), nullptr);
  EXPECT_EQ(shown<VIPNewLayer>(), nullptr);
}

// The home screen opens it as a feature when the energy for sale runs out; it hides its father, and so must not be
// inside it.
TEST_F(Vip, OfferedOnTheHomeScreenItHidesTheHomeScreenAndNotItself) {
  open(SceneId::Home);
  // Uses up the purchases that the player's level allows, so the next press meets the limit and
  // offers the VIP screen.
  model().player.systemInfo.energyBought = Utility::getVipTimes(VipAllowance::energyPurchases);
  press("btn_buyeng");
  agree();
  ASSERT_NE(waitFor<VIPNewLayer>(), nullptr) << sandbox::describeTree();
  // The home screen is only hidden: closing the VIP screen brings it back without a change of
  // scene.
  EXPECT_EQ(shown<HomeLayer>(), nullptr);
  press("btn_close");
  EXPECT_NE(shown<HomeLayer>(), nullptr);
}
}  // namespace
