#include "client/card/card.h"
#include "client/client.h"
#include "platform/engine/drawable/glyph_label.h"
#include "screens/shop/card/card_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/figure/action_sprite.h"

namespace {

// The practice server grants two draws; each gives 5000 gold, 20 diamonds, 5 energy, 10 reputation, 300 experience
// and 4 red stardust, at a factor of 2.
class Card : public ByHand {
 protected:
  Card() { open(LayerId::Card); }

  static Node* card(int index) { return nodeNamed("btn_card" + std::to_string(index)); }
  /// The shown texts on the card, its stacked rewards and its factor.
  std::vector<std::string> onCard(int index) {
    wait(1.1);
    return texts(card(index));
  }
};

TEST_F(Card, ADrawTurnsTheChosenCardAndStacksItsRewardsDividedByTheFactor) {
  EXPECT_EQ(texts(nodeNamed("lab_times")).back(), "2");
  press(card(3));
  EXPECT_EQ(texts(nodeNamed("lab_times")).back(), "1");
  EXPECT_THAT(onCard(3), testing::IsSupersetOf({"2500", "10", "150", ":2"}));
  EXPECT_TRUE(texts(card(0)).empty());

  // Heights in the order gold, diamonds, energy, reputation, experience, stars.
  std::vector<Node*> stack;
  for (Node* child : card(3)->children())
    if (child->visible() && !dynamic_cast<GlyphLabel*>(child) && !dynamic_cast<ActionSprite*>(child))
      stack.push_back(child);
  ASSERT_EQ(stack.size(), 6u);
  for (std::size_t i = 1; i < stack.size(); ++i) {
    EXPECT_GE(stack[i]->worldBox().minY(), stack[i - 1]->worldBox().maxY() - 0.5f)
        << "each stands above the one before, the pictures being of different heights";
  }
}

TEST_F(Card, AFactorOfNoneCountsAsOneAndRewardsWithoutAPictureTakeNoPlace) {
  const std::pair<int, std::string_view> cases[] = {
      {1, R"({"draw": 1, "crit": 0, "gold": 300, "star": 4})"},              // stars of no kind
      {2, R"({"draw": 1, "crit": -2, "gold": 300, "star": 4, "prop": 9})"},  // of a kind that has no picture
  };
  for (const auto& [index, answer] : cases) {
    server.answerNext("card.draw", answer);
    press(card(index));
    EXPECT_EQ(onCard(index), std::vector<std::string>{"300"}) << answer;
    wait(2);
    press(card(index));
  }
}

// A touch that ends on the screen turns the card back once two seconds have passed; until then nothing is drawn.
TEST_F(Card, TheCardStaysTurnedUntilATouchAfterTwoSecondsAndDrawsEndAtNone) {
  press(card(0));
  press(card(1));
  EXPECT_EQ(sent("card.draw"), 1u) << "too soon";
  wait(2);
  press(card(1));
  EXPECT_EQ(sent("card.draw"), 1u) << "this touch turns the card back";
  press(card(1));
  EXPECT_EQ(sent("card.draw"), 2u);
  EXPECT_EQ(texts(nodeNamed("lab_times")).back(), "0");

  wait(2.1);
  press(card(2));
  press(card(2));
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "card_draw_no_times"));
  EXPECT_EQ(sent("card.draw"), 2u);
}

TEST_F(Card, TheCountdownStopsAtNought) {
  receive("card.getcard", R"({"draw": 1, "end": 2})");
  wait(4);
  EXPECT_EQ(textOf("label_cd"), "00:00:00");
}

}  // namespace
