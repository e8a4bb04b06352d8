/*
 * Drives the mecha factory and its shop through the practice league, from the map's button to
 * taking control and buying. Answers for the mecha list are queued before the factory opens, to
 * try large leagues and odd numbers. Lines of a long list are made over several frames, so tests
 * wait for the count before they reach for a late line. Lines share the names of their nodes, so a
 * node is looked up within its line and never by name alone.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include "client/player/player_queries.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/adventure/coast/def_coast_factory_layers.h"
#include "screens/adventure/coast/def_coast_layer.h"
#include "tests/screens/adventure/coast_fixture.h"
#include "ui/list/scroll_list.h"

namespace {

// The practice league has Breakwater, which the player controls, Stormwall, which Maren controls, and the free
// Harpoon; the shop sells Breakwater (bought), Maelstrom, and Leviathan, which is not for sale.
class CoastFactory : public CoastTest {
 protected:
  /// The map asks for the list, and so does the factory that its answer opens.
  void answerList(const std::string& json) {
    for (int twice = 0; twice < 2; ++twice) server.answerNext("coast.leamechalist", json);
  }
  /// A league of that many free mechas, numbered from 1.
  void answerFreeMechas(int count) {
    // A uid of 0 marks a mecha that nobody controls.
    std::string mechas;
    for (int mid = 1; mid <= count; ++mid) {
      mechas += fmt::format(R"({}{{"mid": {}, "mname": "M{}", "cid": 20201, "uid": 0, "lv": 1, "exp": 1, "upexp": 9,
                               "durable": 90}})",
                            mid == 1 ? "" : ",", mid, mid);
    }
    answerList(fmt::format(R"({{"mechas": [{}]}})", mechas));
  }
  void openFactory() {
    openMap();
    press("btn_factory");
    waitFor<DefCoastFactoryLayer>();
  }
  static UILayer* line(std::string_view list, int index) {
    // The scroll list is the first child of the named area. Anything else there, or an entry that
    // is not a UILayer, gives null.
    auto* lines = dynamic_cast<ScrollList*>(nodeNamed(list)->children().front());
    return lines ? dynamic_cast<UILayer*>(lines->getSubNodeByIndex(index)) : nullptr;
  }
  static UILayer* mechaLine(int index) { return line("area_scrol", index); }
  static UILayer* offer(int index) { return line("area_mecha_scrol", index); }
  static std::string text(UILayer* cell, std::string_view label) { return cell->find<Label>(label)->text(); }
  static bool shows(UILayer* cell, std::string_view name) { return cell->find(name)->visible(); }
  static float barWidth(UILayer* cell, std::string_view bar) {
    // Bars are cut by their texture rectangle, so the width shown is read there.
    return cell->find<Sprite>(bar)->textureRect().size.width;
  }
  void tapIn(UILayer* cell, std::string_view button) {
    tap(cell->find(button));
    settle();
  }
};

TEST_F(CoastFactory, EachMechaShowsWhoControlsItAndEmptyBerthsFillTheFirstFive) {
  openFactory();
  EXPECT_EQ(lastRequest("coast.leamechalist"), sfs::Object{});
  auto* lines = dynamic_cast<ScrollList*>(nodeNamed("area_scrol")->children().front());
  // Three mechas and two empty berths make the five lines.
  EXPECT_EQ(lines->getSubNodeCount(), 5);

  UILayer* own = mechaLine(0);
  EXPECT_FALSE(shows(own, "btn_control"));
  EXPECT_TRUE(shows(own, "btn_release"));
  EXPECT_EQ(text(own, "lab_dur"), "74%");
  UILayer* others = mechaLine(1);
  // A mecha controlled by another player can be neither taken nor released.
  EXPECT_FALSE(shows(others, "btn_control") || shows(others, "btn_release") || shows(others, "btn_bg"));
  UILayer* free = mechaLine(2);
  EXPECT_TRUE(shows(free, "btn_control"));
  EXPECT_EQ(text(free, "lab_name"), coastWord("word_mecha_free"));
  EXPECT_TRUE(Utility::isSpriteGray(free->find("spr_name_fra")));
  EXPECT_FALSE(shows(mechaLine(4), "lab_exp"));

  tapIn(free, "btn_control");
  EXPECT_EQ(lastRequest("coast.control"), (sfs::Object{{"mid", 3}}));
  // The line changes in place when the answer comes, so the pointer taken before the tap still
  // serves.
  EXPECT_TRUE(shows(free, "btn_release"));
  EXPECT_FALSE(Utility::isSpriteGray(free->find("spr_name_fra")));
}

TEST_F(CoastFactory, BarsShowALittleOfAnyShareAndNeverMoreThanTheirFrames) {
  // The first mecha has tiny shares, 1 of 1000 and 1%, which still show 8 pixels. The second has
  // more than its whole, 1500 of 1000 and 140%, and stops at the full width. The third needs 0 to
  // rise, where a share would divide by zero, and shows an empty bar.
  answerList(R"({"mechas": [
    {"mid": 1, "mname": "A", "cid": 20201, "uid": 0, "lv": 1, "exp": 1, "upexp": 1000, "durable": 1},
    {"mid": 2, "mname": "B", "cid": 20201, "uid": 0, "lv": 1, "exp": 1500, "upexp": 1000, "durable": 140},
    {"mid": 3, "mname": "C", "cid": 20201, "uid": 0, "lv": 1, "exp": 0, "upexp": 0, "durable": 0}]})");
  openFactory();
  // The whole texture's width is the most a bar can show.
  const float full = mechaLine(0)->find<Sprite>("spr_exp_fra")->texture()->size().width;
  EXPECT_EQ(barWidth(mechaLine(0), "spr_exp_fra"), 8);
  EXPECT_EQ(barWidth(mechaLine(0), "spr_dur_fra"), 8);
  EXPECT_EQ(barWidth(mechaLine(1), "spr_exp_fra"), full);
  EXPECT_EQ(barWidth(mechaLine(1), "spr_dur_fra"), full);
  EXPECT_EQ(barWidth(mechaLine(2), "spr_exp_fra"), 0);
}

TEST_F(CoastFactory, EveryMechaOfALargeLeagueHasALineThatLeadsToIt) {
  answerFreeMechas(22);
  openFactory();
  // The answer's frame makes the first lines, and the rest come a few a frame after it.
  auto* lines = dynamic_cast<ScrollList*>(nodeNamed("area_scrol")->children().front());
  EXPECT_LT(lines->getSubNodeCount(), 22);
  ASSERT_TRUE(waitUntil([&] { return lines->getSubNodeCount() == 22; }));
  EXPECT_EQ(text(mechaLine(21), "lab_name"), coastWord("word_mecha_free"));
  // The lines run sideways, and the finger pushes them along until the last is in sight.
  const Rect window = nodeNamed("area_scrol")->worldBox();
  const auto inSight = [&] { return window.contains(mechaLine(21)->find("area_role")->worldBox().centre()); };
  // Each push moves the finger 400 to the left. The limit of 20 ends the loop if the list does not
  // move, and the request below then fails the test.
  for (int push = 0; push < 20 && !inSight(); ++push) carry(window.centre(), window.centre() - Point{400, 0});
  tapIn(mechaLine(21), "area_role");
  EXPECT_EQ(lastRequest("coast.mechainfo"), (sfs::Object{{"mid", 22}}));
}

// The control of a mecha whose line is still to be made is shown in that line once it is.
TEST_F(CoastFactory, AMechaTakenBeforeItsLineIsMadeShowsWhoTookItThere) {
  answerFreeMechas(12);
  openFactory();
  auto* lines = dynamic_cast<ScrollList*>(nodeNamed("area_scrol")->children().front());
  // With fewer than twelve lines, the last one, which belongs to mecha 12, is still to be made
  // when the control arrives.
  ASSERT_LT(lines->getSubNodeCount(), 12);
  server.push("coast.control", fmt::format(R"({{"mid": 12, "uid": {}, "uname": "Maren"}})", Utility::getSelfId()));
  ASSERT_TRUE(waitUntil([&] { return lines->getSubNodeCount() == 12; }));
  EXPECT_EQ(text(mechaLine(11), "lab_name"), "Maren");
  EXPECT_TRUE(shows(mechaLine(11), "btn_release"));
  // The line before it stays free, so the control went to the right mecha.
  EXPECT_EQ(text(mechaLine(10), "lab_name"), coastWord("word_mecha_free"));
}

TEST_F(CoastFactory, TheShopSellsAtATapWhatIsForSaleAndClosingRedrawsTheFactory) {
  openFactory();
  press("btn_shop");
  ASSERT_NE(waitFor<DefCoastShopLayer>(), nullptr);
  EXPECT_EQ(text(offer(0), "lab_btnbuy"), word("btnWord.plist", "btn_buy2"));
  tapIn(offer(0), "btn_buy");
  EXPECT_EQ(text(offer(2), "lab_hon"), coastWord("word_shop_mecha_nobuy"));
  tapIn(offer(2), "btn_buy");
  // Neither the mecha already bought nor the one not for sale may send a request.
  EXPECT_EQ(sent("coast.buymecha"), 0u);
  EXPECT_EQ(text(offer(1), "lab_hon"), coastWord("word_shop_hon", 15000));

  tapIn(offer(1), "btn_buy");
  EXPECT_EQ(lastRequest("coast.buymecha"), (sfs::Object{{"id", 4}}));
  // The purchase asks for no confirmation and ends without a warning.
  EXPECT_EQ(shownWarning(), "");
  EXPECT_TRUE(shows(offer(1), "img_hadbuy"));

  // The map and the factory have asked for the list before, so only the one request that closing
  // adds is counted.
  const std::size_t before = sent("coast.leamechalist");
  press("DefCoastShopLayer/btn_close");
  EXPECT_EQ(sent("coast.leamechalist"), before + 1);
}

TEST_F(CoastFactory, TheCloseButtonLeadsBackToTheMap) {
  openFactory();
  press("btn_close");
  EXPECT_NE(waitFor<DefCoastLayer>(), nullptr);
  EXPECT_TRUE(client().coast.mapOpen);
}

}  // namespace

namespace {

// The practice league keeps what it buys.
TEST_F(CoastFactory, ABoughtMechaJoinsTheFactoryAndStaysBought) {
  openFactory();
  EXPECT_FALSE(shows(mechaLine(3), "lab_exp"));
  press("btn_shop");
  ASSERT_NE(waitFor<DefCoastShopLayer>(), nullptr);
  tapIn(offer(1), "btn_buy");
  press("DefCoastShopLayer/btn_close");
  EXPECT_TRUE(shows(mechaLine(3), "lab_exp"));
  EXPECT_EQ(text(mechaLine(3), "lab_dur"), "100%");

  // The shop is opened again to show that the offer stays bought beyond the window that sold it.
  press("btn_shop");
  ASSERT_NE(waitFor<DefCoastShopLayer>(), nullptr);
  EXPECT_EQ(text(offer(1), "lab_btnbuy"), word("btnWord.plist", "btn_buy2"));
  const std::size_t bought = sent("coast.buymecha");
  tapIn(offer(1), "btn_buy");
  // Another tap on the bought offer sends nothing.
  EXPECT_EQ(sent("coast.buymecha"), bought);
}

}  // namespace
