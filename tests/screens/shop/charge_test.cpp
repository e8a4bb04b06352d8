/*
 * Drives the top-up screens through a scripted game: which screen and prices a channel gets, how
 * an order travels to the store, and what the friend tabs, gift and mail do. A test first sets the
 * channel, model or price table, then opens a screen, presses buttons by name and compares the
 * shown nodes, the requests sent and the calls that reached the Java side. An order goes out as
 * iap.buyandroid, and its answer makes the screen call notifyToPay. Requests and calls add up over
 * a test, so later expected counts include the earlier ones.
 */
#include "app/global_event.h"
#include "client/client.h"
#include "client/friends/friends.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "core/config/catalogue.h"
#include "core/connection_hold.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/text/edit_box.h"
#include "screens/shop/charge/charge_any_layers.h"
#include "screens/shop/charge/charge_layer.h"
#include "tests/support/engine/temp_folder.h"
#include "tests/support/game/by_hand.h"

namespace {

using sfs::Object;
using testing::ElementsAre;
using testing::SizeIs;

// Joins the texts of the direct glyph label children in child order. Other children, such as a
// nested group of digits, are skipped.
std::string digitsOf(Node* number) {
  std::string digits;
  for (Node* child : number->children())
    if (auto* digit = dynamic_cast<engine::GlyphLabel*>(child)) digits += digit->text();
  return digits;
}

/// The price that a product shows: its whole part, then the digits after its point, if it shows them.
std::string shownPrice(int product) {
  // The number is the product's last child, so this depends on the order in which the screen adds
  // children.
  Node* number = sandbox::named(fmt::format("iap{}", product))->children().back();
  if (!number->visible()) return "";
  std::string price = digitsOf(number);
  // Each whole digit is one child, so more children than characters means that a fraction follows,
  // with its digits grouped in the last child. For 4.99 the direct digits give "4", and the last
  // child adds "99".
  if (number->children().size() > price.size()) price += "." + digitsOf(number->children().back());
  return price;
}

std::string diamondsOf(int product) {
  return digitsOf(sandbox::named(fmt::format("icon{}", product))->children().back());
}

class Charge : public ByHand {
 protected:
  // The channel has to be set before the screen opens, because it decides which screen, layout and
  // products come up.
  void openOn(int channel) {
    javaSide().device.channel = channel;
    open(LayerId::Charge);
  }
  std::size_t storeStarts() { return javaSide().calls("notifyToPay").size(); }
};

TEST_F(Charge, EachChannelHasItsOwnScreen) {
  openOn(800000);
  EXPECT_NE(shown<ChargeAnyAmountLayer>(), nullptr);
  press("btn_close");

  openOn(800039);
  EXPECT_NE(shown<ChargeAnyAmountLayer>(), nullptr);
  press("btn_charge");
  EXPECT_EQ(lastRequest("iap.buyandroid"), (Object{{"id", 0}, {"fid", 0}}));
  EXPECT_EQ(storeStarts(), 1u);
  press("btn_close");
  EXPECT_EQ(sent("iap.checkmisspp"), 0u) << "only the product list checks for missed purchases";

  openOn(800036);
  EXPECT_NE(shown<ChargeMolPointsLayer>(), nullptr);
  press("btn_mol2");
  EXPECT_EQ(lastRequest("iap.buyandroid"), (Object{{"id", 1}, {"fid", 0}}));
  EXPECT_EQ(storeStarts(), 2u);
  press("btn_close");

  // With the buff present, the plain channel opens the product list in the layout with the friend
  // tabs.
  model().systemBuff.present = true;
  openOn(0);
  EXPECT_EQ(shown<ChargeLayer>()->layoutName(), "friend-new-1.map");
}

// Of the eight products only 6, 7 and 1 stay, in that order from the top. Withdrawn nodes are
// hidden but keep their positions, so iap0 still marks the first place, which product 6 must take.
// Heights grow upwards, so each later product has a smaller y.
TEST_F(Charge, ATextMessageChannelClosesUpTheProductsItOffers) {
  openOn(120);
  EXPECT_EQ(shown<ChargeLayer>()->layoutName(), "friend-new-2.map");
  const auto placeOf = [](int product) { return sandbox::named(fmt::format("iap{}", product))->position(); };
  for (const int withdrawn : {0, 2, 3, 4, 5}) EXPECT_FALSE(isShown(fmt::format("iap{}", withdrawn))) << withdrawn;
  const Point first = shown<ChargeLayer>()->node("iap0")->position();
  EXPECT_EQ(placeOf(6), first);
  EXPECT_LT(placeOf(7).y, placeOf(6).y);
  EXPECT_LT(placeOf(1).y, placeOf(7).y);
  EXPECT_EQ(shownPrice(1), "4.99");
  EXPECT_EQ(shownPrice(6), "10.0");
  EXPECT_EQ(diamondsOf(7), "215");
}

TEST_F(Charge, PricesShowTheDigitsOfTheirShortestText) {
  // As a float, 1.05 is really about 1.04999995, so the screen must show the shortest text that
  // reads back as the same float. The zero after the point also has to survive the split into
  // whole part and fraction. The table is changed before opening, as the screen reads it then.
  s_fPrice[1].price = 1.05F;
  openOn(0);
  EXPECT_EQ(shownPrice(0), "0.99");
  EXPECT_EQ(shownPrice(1), "1.05");
  EXPECT_EQ(shownPrice(5), "99.99");
  EXPECT_EQ(diamondsOf(5), "6200");
}

// The price table is global and outlives a screen, so a channel's change applied at every opening
// would pile up. The second opening on the same channel shows whether the diamonds were changed
// again.
TEST_F(Charge, ChannelsThatChangeThePricesDoSoOnce) {
  openOn(800040);
  press("btn_close");
  openOn(800040);
  EXPECT_EQ(diamondsOf(0), "20");
  EXPECT_EQ(diamondsOf(5), "1200");
  EXPECT_EQ(shownPrice(0), "");
  EXPECT_FALSE(isShown("icon_coin_0"));
  press("btn_close");

  openOn(800038);
  // This price has no fraction, so the direct digits are the whole of it.
  EXPECT_EQ(digitsOf(nodeNamed("iap3")->children().back()), "1999");
  EXPECT_TRUE(isShown("lab_1mobile_tips"));
  EXPECT_EQ(s_fPrice[3].diamonds, 200) << "the diamonds of the earlier channel stay";
}

// Mode 1 offers the button on channel 0 but not on 600004, mode 2 the other way round. Mode 3
// offers it on channel 0 but not on 800032, and mode 0 does not offer it on channel 0.
TEST_F(Charge, TheWebTopUpIsOfferedWhereTheServerListAllowsIt) {
  const struct {
    int channel, iap;
    bool offered;
  } cases[] = {{0, 1, true}, {600004, 1, false}, {600004, 2, true}, {0, 2, false},
               {0, 3, true}, {800032, 3, false}, {0, 0, false}};
  for (const auto& given : cases) {
    model().session.iapMode = given.iap;
    openOn(given.channel);
    EXPECT_EQ(isShown("btn_more_ravo"), given.offered) << given.channel << " with " << given.iap;
    EXPECT_FALSE(isShown("btn_more"));
    press("btn_close");
  }
}

TEST_F(Charge, AnOrderStartsTheStoreOnceAndOnlyForTheScreenThatSentIt) {
  openOn(0);
  press("iap1");
  EXPECT_EQ(lastRequest("iap.buyandroid"), (Object{{"id", 1}, {"fid", 0}}));
  EXPECT_THAT(javaSide().calls("notifyToPay"),
              ElementsAre(sandbox::JavaSide::Arguments{1, "diamonds.1", "order-1", 1001, 1, "Aldric", 75}));

  // The order was already passed to the store, so the same answer arriving again must not start a
  // second payment.
  receive("iap.buyandroid", R"({"id": 1, "pid": "again", "oid": "order-1"})");
  GlobalEvent::handleBuy(2, 0);  // an order of no screen's, as a shortcut elsewhere places it
  settle();
  EXPECT_EQ(storeStarts(), 1u) << "neither a repeated answer nor another screen's order starts the store";

  // The gift opens above the product list, so two screens can now hear the answer. The count may
  // rise by one only, from the screen that placed the order.
  open(LayerId::GiftCharge, LUser{.id = 2002, .name = "Brenna"});
  press("iap2");
  EXPECT_EQ(lastRequest("iap.buyandroid"), (Object{{"id", 2}, {"fid", 2002}}));
  EXPECT_EQ(storeStarts(), 2u) << "with two top-up screens open, one payment";
}

// The friend's id goes along as fid, and the order is confirmed with iap.checkandroid after the
// store returns. The player's own diamonds must not change.
TEST_F(Charge, AGiftIsPaidForTheFriend) {
  const int diamonds = client().getMyIntVar("diamond");
  open(LayerId::GiftCharge, LUser{.id = 2002, .name = "Brenna"});
  press("iap1");
  settle();
  EXPECT_EQ(lastRequest("iap.checkandroid"), (Object{{"oid", "order-1"}}));
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "iap_present_ok"));
  EXPECT_EQ(client().getMyIntVar("diamond"), diamonds);
}

// A refused order must not stay pending, or the web top-up pressed next could start the store with
// it.
TEST_F(Charge, ARefusedOrderLeavesNothingForTheWebTopUp) {
  model().session.iapMode = 1;
  openOn(0);
  server.answerNext("iap.buyandroid", {{"ret", 7}});
  press("iap1");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "iap_buy_badid"));
  clearPrompts();
  press("btn_more_ravo");
  EXPECT_EQ(storeStarts(), 0u);
  EXPECT_THAT(javaSide().calls("moreRecharge"), SizeIs(1));
}

// Each open top-up screen holds the connection, so closing the upper one must not release it for
// the one below. Each closing also sends its own check for missed purchases.
TEST_F(Charge, TheConnectionRuleReturnsWhenTheLastTopUpGoes) {
  openOn(0);
  EXPECT_FALSE(connectionHold::mayDrop());
  open(LayerId::GiftCharge, LUser{.id = 2002, .name = "Brenna"});
  press("btn_close");
  EXPECT_FALSE(connectionHold::mayDrop()) << "the top-up below is still open";
  EXPECT_EQ(sent("iap.checkmisspp"), 1u);
  press("btn_close");
  EXPECT_TRUE(connectionHold::mayDrop());
  EXPECT_EQ(sent("iap.checkmisspp"), 2u);
}

// One closing sends two checks here, where channel 0 sends one.
TEST_F(Charge, ClosingChecksForMissedPurchasesTwiceOnItsOwnChannel) {
  openOn(1156);
  press("btn_close");
  EXPECT_EQ(sent("iap.checkmisspp"), 2u);
}

// Fifteen friends make two pages: ten rows, lv_bg0 to lv_bg9, then five, ending at lv_bg4. On the
// second page row 7 would be friend 17, past the end of the list, so pressing it must do nothing.
TEST_F(Charge, FriendsArePagedTenAtATimeAndTheirTabsOpenTheGiftOrTheMail) {
  model().systemBuff.present = true;
  openOn(0);
  press("btn_1");
  EXPECT_EQ(sent("bud.list"), 1u);
  ASSERT_THAT(client().friends.buddies, SizeIs(15));
  EXPECT_EQ(textOf("lab_page"), "1/2");
  EXPECT_TRUE(isShown("lv_bg9"));
  press("btn_down");
  EXPECT_EQ(textOf("lab_page"), "2/2");
  EXPECT_TRUE(isShown("lv_bg4"));
  EXPECT_FALSE(isShown("lv_bg5"));
  press("icon_role7");
  EXPECT_EQ(shown<GiftChargeLayer>(), nullptr) << "an empty row";

  // The screen stands on page 2 when the list gets shorter, so the page has to be pulled back into
  // range.
  model().friends.buddies.resize(3);
  receive("bud.list", R"({"list": []})");
  EXPECT_EQ(textOf("lab_page"), "1/1") << "the page shrinks with the list";
  press("btn_2");
  EXPECT_EQ(sent("bud.list"), 1u) << "asked once";
}

TEST_F(Charge, TabsWithoutAProductPanelShowAndHideTheFirstProduct) {
  // The friend tabs' layout, whose products stand loose.
  std::string loose = engine::files::read("ui/friend-new-1.map").value_or("");
  const std::string panel = "<string>iap_layer</string>";
  // Stops the test if the layout is missing or names no such panel; replace would throw on a
  // position of npos.
  ASSERT_NE(loose.find(panel), std::string::npos);
  loose.replace(loose.find(panel), panel.size(), "<string>products</string>");
  const TempFolder folder;
  folder.write("ui/friend-new-1.map", loose);
  // The changed layout is found before the regular one only if its folder is put in front before
  // the screen opens.
  engine::files::searchFirst(folder.path());

  model().systemBuff.present = true;
  openOn(0);
  press("btn_1");
  EXPECT_FALSE(isShown("iap0"));
  EXPECT_TRUE(isShown("friend_layer"));
  press("btn_0");
  EXPECT_TRUE(isShown("iap0"));
  EXPECT_FALSE(isShown("friend_layer"));
}

TEST_F(Charge, TheGiftIsTitledWithTheFriendAndTheMailKeepsToSeventyCharacters) {
  const LUser friendRow{.id = 2002, .name = "Brenna"};
  open(LayerId::GiftCharge, friendRow);
  EXPECT_THAT(texts(), testing::Contains(testing::HasSubstr("Brenna")));
  press("btn_close");

  open(LayerId::WantCharge, friendRow);
  EXPECT_EQ(shown<EditBox>()->text(), word("chargeWord.plist", "wantChargeInfo"));
  shown<EditBox>()->setText(std::string(71, 'a'));
  press("btn_want");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "content_maxlen"));
  EXPECT_EQ(sent("bud.sendmsg"), 0u);
  clearPrompts();
  // The limit counts characters, not bytes: 69 letters and "é" are 70 characters but 71 bytes in
  // UTF-8, and must still be sent.
  shown<EditBox>()->setText(std::string(69, 'a') + "é");
  press("btn_want");
  EXPECT_EQ(lastRequest("bud.sendmsg"),
            (Object{{"rec", "Brenna"}, {"cnt", std::string(69, 'a') + "é"}, {"uid", 2002}, {"isBeg", true}}));
  EXPECT_EQ(shown<WantChargeLayer>(), nullptr);
}

}  // namespace
