/*
 * Checks the pop-up that sells arena buffs: the value, gauge and price of each kind, the limits on
 * buying, clearing, and the countdown. Most tests queue a full answer from the server with a few
 * values changed and then read the labels of a row found by its kind. The last one queues nothing
 * and relies on the practice server to remember a purchase.
 */
#include <gmock/gmock.h>

#include <map>

#include "client/client.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/competition/arena/arena_new_buff_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

class ArenaBuffs : public ByHand {
 protected:
  /// The pop-up, once the server has sent the buffs with these of their values changed: {{"cur", "4"}}.
  void openBuffs(const std::map<std::string, std::string>& changes = {}) {
    std::map<std::string, std::string> values{{"gold", "[2000, 4000, 8000]"},
                                              {"cur", "1"},
                                              {"max", "4"},
                                              {"max1", "5"},
                                              {"time", "3600"},
                                              {"buffval", "[3, 3, 2, 2, 50, 20, 15, 15, 10, 10]"},
                                              {"buffs", "[]"}};
    for (const auto& [key, value] : changes) values[key] = value;
    std::string json;
    // The opening brace is written in place of the first comma, so the closing brace is all that
    // remains to add afterwards.
    for (const auto& [key, value] : values) json += fmt::format(R"({}"{}": {})", json.empty() ? "{" : ", ", key, value);
    server.answerNext("arena1.initbuff", json + "}");
    open(LayerId::ArenaNewBuff);
    settle();
  }
  /// The row of the kind, by its place in the order in which the kinds are shown.
  static UILayer* rowOf(int kind) {
    // Rows carry no kind of their own here, so the place in displayOrder is matched with the rows
    // of all pages laid end to end. A kind without a row gives null.
    const auto& order = ArenaNewBuffLayer::displayOrder;
    const auto place = std::ranges::find(order, kind) - order.begin();
    std::vector<UILayer*> rows;
    for (Node* page : nodeNamed("scroll_bg")->children().front()->children().front()->children()) {
      for (Node* row : page->children()) rows.push_back(dynamic_cast<UILayer*>(row));
    }
    return place < static_cast<long>(rows.size()) ? rows.at(place) : nullptr;
  }
  static std::string valueOf(int kind) { return rowOf(kind)->node<Label>("lab_value")->text(); }
  static std::string priceOf(int kind) { return rowOf(kind)->node<Label>("lab_gold")->text(); }
  // The gauge is cut from its picture, so its level is the height of the texture rectangle and not
  // the size of the node.
  static float gaugeOf(int kind) { return rowOf(kind)->node<Sprite>("icon_rate")->textureRect().size.height; }
  static float gaugeHeight(int kind) { return rowOf(kind)->node<Sprite>("icon_rate")->texture()->size().height; }
};

TEST_F(ArenaBuffs, EachKindShowsItsStacksAsAValueAGaugeAndTheNextPrice) {
  // Two stacks of 3 make 6%, and two of 50 make +100. The price is picked by the stacks held:
  // index 2 gives 8000 and none gives 2000. Kind 99 has no row and must do no harm to the others.
  openBuffs({{"buffs", R"([{"type": 10, "cnt": 2}, {"type": 16, "cnt": 2}, {"type": 99, "cnt": 1}])"}});
  EXPECT_EQ(textOf("lab_count"), "1/4");
  EXPECT_EQ(valueOf(10), "6%");
  EXPECT_EQ(valueOf(16), "+100");
  EXPECT_EQ(priceOf(10), "8000");
  EXPECT_EQ(priceOf(5), "2000");
  // Two of five allowed stacks fill two fifths, cut to a whole unit: a picture 52 high would show
  // 20 of 20.8. The rectangle starts that far above the bottom edge, so the gauge fills from
  // below.
  EXPECT_FLOAT_EQ(gaugeOf(10), std::trunc(gaugeHeight(10) / 5 * 2));
  EXPECT_EQ(rowOf(10)->node<Sprite>("icon_rate")->textureRect().origin.y, gaugeHeight(10) - gaugeOf(10));
}

TEST_F(ArenaBuffs, StacksAtTheEndOfTheRangeShowTheLargestValue) {
  // The count is the largest int, so multiplying it by 3 or 50 would overflow; the product must
  // stop at the largest value instead.
  openBuffs({{"buffs", R"([{"type": 10, "cnt": 2147483647}, {"type": 16, "cnt": 2147483647}])"}});
  EXPECT_EQ(valueOf(10), "2147483647%");
  EXPECT_EQ(valueOf(16), "+2147483647");
}

TEST_F(ArenaBuffs, WhatTheServerLeavesOutReadsAsNothing) {
  // No stack value for the places past the first, no stacks allowed, no prices.
  openBuffs({{"gold", "[]"}, {"max1", "0"}, {"buffval", "[3]"}, {"buffs", R"([{"type": 17, "cnt": 2}])"}});
  EXPECT_EQ(valueOf(17), "+0");
  // With no stacks allowed there is nothing to divide by, and the gauge stays empty.
  EXPECT_FLOAT_EQ(gaugeOf(17), 0);
  EXPECT_EQ(priceOf(17), "0");
}

TEST_F(ArenaBuffs, TheKindsCapComesBeforeThePeriodsAndBothBeforeTheServer) {
  struct Case {
    std::string_view bought;
    int stacks;
    std::string_view warning;
  };
  // The period allows 4 purchases and a kind 5 stacks. When both are used up the kind's warning
  // wins, and only the last case, 1 bought and 4 stacks, reaches the server.
  for (const Case& each : {Case{"4", 1, "arena_buff_add_full"}, Case{"1", 5, "arena_buff_add_full1"},
                           Case{"4", 5, "arena_buff_add_full1"}, Case{"1", 4, ""}}) {
    openBuffs(
        {{"cur", std::string(each.bought)}, {"buffs", fmt::format(R"([{{"type": 5, "cnt": {}}}])", each.stacks)}});
    tap(rowOf(5)->node("btn_buff"));
    settle();
    EXPECT_EQ(shownWarning(), each.warning.empty() ? "" : word("warningWord.plist", each.warning)) << each.stacks;
    // A warning left on the screen would be read again in the next round.
    clearPrompts();
  }
  EXPECT_EQ(sent("arena1.addbuff"), 1u);
  EXPECT_EQ(lastRequest("arena1.addbuff"), (sfs::Object{{"type", 5}}));
}

TEST_F(ArenaBuffs, ClearingEmptiesEveryRowAndTheButtonWaitsForTheNextBuff) {
  openBuffs({{"buffs", R"([{"type": 10, "cnt": 2}])"}});
  press("btn_clear");
  agree();
  // An empty row reads as a bare 0, without the percent sign its kind otherwise has.
  EXPECT_EQ(valueOf(10), "0");
  EXPECT_FLOAT_EQ(gaugeOf(10), 0);
  EXPECT_EQ(priceOf(10), "2000");
  EXPECT_EQ(textOf("lab_time"), "00:00:00");
  tap("btn_clear");
  settle();
  EXPECT_EQ(shownWarning(), "");
}

TEST_F(ArenaBuffs, ThePurchaseRestartsTheCountdownWhichStopsAtNothingLeft) {
  openBuffs();
  // 3600 seconds less 3000 leave 600, which is ten minutes. The label follows the clock on the
  // next frame, hence the single frame.
  engine::wallClock().advance(3000);
  frames(1);
  EXPECT_EQ(textOf("lab_time"), "00:10:00");
  server.answerNext("arena1.addbuff", R"({"time": 7200, "buff": {"type": 11, "cnt": 1}})");
  press(rowOf(11)->node("btn_buff"));
  EXPECT_EQ(textOf("lab_time"), "02:00:00");
  EXPECT_EQ(valueOf(11), "3%");
  EXPECT_EQ(textOf("lab_count"), "2/4");
  // This runs 1800 seconds past the 7200 that were left, and the countdown must hold at zero and
  // not go negative.
  engine::wallClock().advance(9000);
  frames(1);
  EXPECT_EQ(textOf("lab_time"), "00:00:00");
}

}  // namespace

namespace {

// The practice server keeps what is bought, so that the next visit shows it.
TEST_F(ArenaBuffs, ABoughtStackIsThereOnTheNextVisit) {
  open(LayerId::ArenaNewBuff);
  settle();
  const std::string before = valueOf(5);
  press(rowOf(5)->node("btn_buff"));
  EXPECT_EQ(sent("arena1.addbuff"), 1u);
  // Closing and opening again makes the value come from the server and not from the row that was
  // just updated.
  press("ArenaNewBuffLayer/btn_close");
  open(LayerId::ArenaNewBuff);
  settle();
  EXPECT_EQ(before, "0");
  EXPECT_EQ(valueOf(5), "2%");
}

}  // namespace
