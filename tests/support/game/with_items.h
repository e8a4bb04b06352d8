#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "client/bag/bag.h"
#include "tests/support/game/game.h"

/// The veteran with a small bag, and a sword, a coat and a pet on.
class WithItems : public SignedIn {
 protected:
  static constexpr int sword = 1001, stone = 10001, coat = 20025, pet = 30001, crystal = 10031, evolveStone = 10049;
  using Events = std::vector<std::string>;
  using Cells = std::map<int, int>;

  WithItems() {
    receive("equ.body",
            R"({"list": [{"id": 1002, "pos": -1}, {"id": 20026, "pos": -10}, {"id": 30002, "pos": -9, "eng": 5}]})");
    receive("equ.bag", R"({"start": 0, "end": 2000, "list": [
      {"id": 1001, "pos": 0}, {"id": 10001, "pos": 1, "curnum": 5}, {"id": 20025, "pos": 2}, {"id": 30001, "pos": 3, "uplv": 3},
      {"id": 10031, "pos": 4, "curnum": 5}, {"id": 10049, "pos": 5, "curnum": 5}]})");
    firedEvents();
  }

  /// The events that this reply fires, in order. Its prompts are the only ones on show afterwards.
  Events eventsOf(std::string_view command, std::string_view json = "{}") {
    clearPrompts();
    firedEvents();
    receive(command, json);
    return firedEvents();
  }
  static std::string info(std::string_view key) { return word("infoWord.plist", key); }

  /// Item ids by position.
  static Cells cellsOf(const ItemList& items) {
    Cells cells;
    for (const ItemRef& item : items) EXPECT_TRUE(cells.emplace(item->iPos, item->iItemId).second) << "two in one cell";
    return cells;
  }
  /// 0 for an empty position.
  int idAt(int pos) const { return cellsOf(pos < 0 ? bag.bodyItems : bag.bagItems)[pos]; }
  int countAt(int pos) const { return idAt(pos) == 0 ? 0 : bag.getItemByPos(pos)->iNum; }

  const BagState& bag = client().bag;
};
