/*
 * Checks the row of ten doors and the gate that opens over it: hearts, buttons, guards, the price
 * of a skip and the way into a fight and back. openDoors sets the month card and may queue the
 * state that the server will answer with, and openGate goes on from there to the current door. The
 * state is asked for when the doors open, so a case that tries several states closes the gate and
 * the doors before the next one. Stages count from 0, so door 4 is stage3.
 */
#include <fmt/format.h>

#include <cmath>

#include "battle/battle_layer.h"
#include "client/door/door.h"
#include "client/player/system_buff.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/adventure/door/door_gate_layer.h"
#include "screens/adventure/door/door_layer.h"
#include "screens/home/hub/home_layer.h"
#include "screens/shop/exchange/exchange_shop_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

/// The veteran at the doors of the practice server: door 4 of ten, with three guards and three skips.
class Doors : public ByHand {
 protected:
  // openDoors opens the doors over the home screen and uses it without a check, so home has to be
  // showing first.
  Doors() { open(SceneId::Home); }

  void openDoors(bool monthCard, std::string_view init = {}) {
    model().systemBuff.mc = monthCard;
    // An empty init leaves the practice server's own state in force.
    if (!init.empty()) server.answerNext("door.init", init);
    openOver(*shown<HomeLayer>(), LayerId::Door);
  }
  void openGate(bool monthCard, std::string_view init = {}) {
    openDoors(monthCard, init);
    // The stage is read from the client after the answer has come, so this also presses the right
    // door when init has changed it.
    press(fmt::format("stage{}", client().door.stage));
    // A failure here ends openGate but not the test that called it.
    ASSERT_TRUE(shown<DoorGateLayer>());
  }
  template <class Screen>
  static bool isEnabled(std::string_view name) {
    const TouchRect* area = shown<Screen>()->getTouch(shown<Screen>()->template node(name));
    // A node without a touch area counts as not enabled.
    return area && area->getIsEnabled();
  }
  template <class Screen>
  static std::vector<std::string> hearts() {
    std::vector<std::string> shownHearts;
    for (int k = 0; k < 5; ++k) {
      const auto* heart = shown<Screen>()->template node<Sprite>(fmt::format("heart{}", k));
      // Cuts the first 17 characters, the folder part, off the texture's name and leaves the bare
      // file name. Pictures kept under a path of another length would no longer match.
      if (heart->visible()) shownHearts.push_back(heart->frame().texture->name().substr(17));
    }
    return shownHearts;
  }
};

TEST_F(Doors, HeartsAreWholeHalfOrEmptyAndThreeWithoutTheMonthCard) {
  struct Case {
    bool monthCard;
    int received;
    std::vector<std::string> hearts;
  };
  // A heart stands for 10: 25 is two whole ones, a half and two empty ones. Without the month card
  // two of the five hearts go, and 20 with them: 50 leaves 30, three whole hearts, and 29 leaves
  // 9, which shows as a half.
  const std::vector<Case> cases{
      {true, 25, {"xin1.png", "xin1.png", "xin2.png", "xin3.png", "xin3.png"}},
      {false, 50, {"xin1.png", "xin1.png", "xin1.png"}},
      {false, 29, {"xin2.png", "xin3.png", "xin3.png"}},
  };
  for (const Case& each : cases) {
    openGate(each.monthCard, fmt::format(R"({{"@": "doorState", "heart": {}}})", each.received));
    EXPECT_EQ(hearts<DoorGateLayer>(), each.hearts) << each.received;
    EXPECT_EQ(hearts<DoorLayer>(), each.hearts) << each.received;
    // The first press closes the gate, the second the doors under it.
    press("btn_close");
    press("btn_close");
  }
}

TEST_F(Doors, OnlyTheCurrentDoorOpensAndPassedOnesAreGrey) {
  openDoors(true);
  EXPECT_TRUE(isEnabled<DoorLayer>("stage3"));
  EXPECT_FALSE(isEnabled<DoorLayer>("stage2"));
  // Neither a passed door nor a coming one can be pressed; the grey tells them apart.
  EXPECT_TRUE(Utility::isSpriteGray(nodeNamed("stage2")));
  EXPECT_FALSE(isEnabled<DoorLayer>("stage4"));
  EXPECT_FALSE(Utility::isSpriteGray(nodeNamed("stage4")));
  EXPECT_EQ(texts(nodeNamed("lab_skip_times")).back(), "3");
  EXPECT_FALSE(shown<HomeLayer>());
}

TEST_F(Doors, EachDoorsNumberStandsInTheMiddleOfItsCard) {
  openDoors(true);
  for (const std::string_view name : {"stage0", "stage9"}) {
    const Node* card = nodeNamed(name);
    const auto* number = dynamic_cast<const GlyphLabel*>(card->children().back());
    ASSERT_TRUE(number) << name;
    // Both centres are taken in world coordinates, so the scales and anchors of card and number do
    // not matter.
    const Point off = number->worldBox().centre() - card->worldBox().centre();
    EXPECT_LT(std::abs(off.x), 1) << name;
    EXPECT_LT(std::abs(off.y), 1) << name;
  }
}

TEST_F(Doors, TheGateCanBeNeitherFoughtNorSkippedWithoutAWholeHeartOrAtTheLastDoor) {
  struct Case {
    const char* init;
    bool fight, skip;
  };
  // A heart of 9 is less than the 10 of a whole one, so both buttons are off. Stage 9 is the last
  // of the ten doors: it can be fought, but there is none to skip to.
  const std::vector<Case> cases{
      {R"({"@": "doorState", "heart": 9})", false, false},
      {R"({"@": "doorState", "stage": 9})", true, false},
      {R"({"@": "doorState", "skip": 0})", true, false},
      {R"({"@": "doorState"})", true, true},
  };
  for (const Case& each : cases) {
    openGate(true, each.init);
    EXPECT_EQ(isEnabled<DoorGateLayer>("btn_fight"), each.fight) << each.init;
    EXPECT_EQ(isEnabled<DoorGateLayer>("btn_skip"), each.skip) << each.init;
    press("btn_close");
    press("btn_close");
  }
}

TEST_F(Doors, FewerGuardsStandInTheMiddle) {
  struct Case {
    int guards;
    float shift;
  };
  openGate(true);
  // Works out where the icons stand with five guards from the practice server's three. The row
  // moves by 51 for each guard missing from five: 102 for three, which is 255 less 51 * 3, then 51
  // for four and 0 for five.
  const float fullRow = nodeNamed("layer_icon")->x() - 255 + 51 * 3;
  press("btn_close");
  for (const Case& each : {Case{4, 51}, Case{5, 0}}) {
    std::string monsters;
    for (int i = 0; i < each.guards; ++i) {
      monsters += fmt::format(R"({}{{"mid": {}, "mname": "Guard", "cid": 20101}})", i == 0 ? "" : ",", 700 + i);
    }
    server.answerNext("door.init", fmt::format(R"({{"@": "doorState", "monster": [{}]}})", monsters));
    // Closes the doors, which the last press left open, so that opening them again fetches the
    // queued state.
    press("btn_close");
    openGate(true);
    EXPECT_FLOAT_EQ(nodeNamed("layer_icon")->x(), fullRow + each.shift) << each.guards;
    // Icons count from 0, so icon4 is the fifth guard.
    EXPECT_EQ(isShown("icon4"), each.guards == 5);
    press("btn_close");
  }
}

TEST_F(Doors, ASkipCostsTheNextPriceOfTheList) {
  // Skips left 1 of 3: the third skip, at the third price.
  openGate(true, R"({"@": "doorState", "skip": 1, "gold": [0, 20000, 50000]})");
  press("btn_skip");
  EXPECT_EQ(shownWarning(), word("door.plist", "skip_confirm", 50000));
  // The gold is lowered while the prompt is already up: it must be checked on agreeing, and then
  // bring a warning instead of a request.
  setVariables({{"gold", 100}});
  agree();
  EXPECT_FALSE(shownWarning().empty());
  EXPECT_EQ(sent("door.skip"), 0u);
  clearPrompts();
  setVariables({{"gold", 80000}});
  press("btn_skip");
  agree();
  EXPECT_EQ(sent("door.skip"), 1u);
  EXPECT_FALSE(shown<DoorGateLayer>());
}

TEST_F(Doors, AFreeSkipGoesAtOnceAndAListTooShortDoesNothing) {
  // With all three skips left the first price applies. It is 0, so the request goes without a
  // prompt.
  openGate(true, R"({"@": "doorState", "skip": 3, "gold": [0, 20000, 50000]})");
  press("btn_skip");
  EXPECT_EQ(sent("door.skip"), 1u);
  EXPECT_TRUE(shown<DoorGateLayer>());
  press("btn_close");
  press("btn_close");

  // One skip left calls for the third price, but the list has two. No prompt may show, and the
  // count stays at the one skip sent before.
  openGate(true, R"({"@": "doorState", "skip": 1, "gold": [0, 20000]})");
  press("btn_skip");
  EXPECT_TRUE(shownWarning().empty());
  EXPECT_EQ(sent("door.skip"), 1u);
}

TEST_F(Doors, ARefusedFightOrOneWithoutABattleGivesTheButtonBack) {
  openGate(true);
  // A refusal, and an answer that has the state but no battle. Neither leads to a fight, so the
  // button must work again, or the player would be stuck at the gate.
  for (const char* answer : {R"({"ret": 1})", R"({"@": "doorState"})"}) {
    server.answerNext("door.fight", answer);
    press("btn_fight");
    clearPrompts();
    EXPECT_TRUE(isEnabled<DoorGateLayer>("btn_fight")) << answer;
  }
  EXPECT_EQ(sent("door.fight"), 2u);
}

TEST_F(Doors, AFightIsPlayedAndTheDoorsComeBack) {
  openGate(true);
  press("btn_fight");
  ASSERT_TRUE(fightThrough());
  EXPECT_TRUE(waitFor<DoorLayer>());
  // Once for the first opening and once more on coming back, so the doors show the state after the
  // fight.
  EXPECT_EQ(sent("door.init"), 2u);
}

TEST_F(Doors, TheExchangeOpensOnTheWarriorsTabAndGivesTheDoorsBack) {
  openDoors(true);
  press("btn_exchange");
  ASSERT_TRUE(shown<ExchangeShopLayer>());
  EXPECT_FALSE(shown<DoorLayer>());
  press("btn_close");
  EXPECT_TRUE(shown<DoorLayer>());
}

}  // namespace
