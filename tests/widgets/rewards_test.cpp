/*
 * Plays the reward pop-ups on a test stage and reads back the pictures and digits that are drawn.
 * The tests put gains into the model or pass them straight in, and then let time run. Waits within
 * a test add up, so changing one moves the moment of the checks after it.
 */
#include "widgets/rewards.h"

#include "client/bag/bag.h"
#include "client/player/player.h"
#include "platform/engine/drawable/glyph_label.h"
#include "tests/support/game/game.h"
#include "tests/widgets/looks.h"
#include "ui/router/route_table.h"

using namespace Utility;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Rewards = Stage;

std::vector<std::string> digitsOf(Node* root = nullptr) {
  std::vector<std::string> digits;
  for (const GlyphLabel* label : sandbox::allShown<GlyphLabel>(root)) digits.push_back(label->text());
  return digits;
}

TEST_F(Rewards, ABoxShowsItsGainsOneAfterAnotherAndLeavesNothingBehind) {
  // The check at 0.7 + 0.2 + 1.6 = 2.5 seconds finds only the counts of the second and fourth
  // gains, 1 and 3. Neither the 5 of 90007 nor the 0 of 10001 is among the digits.
  model().bag.openedBoxItems = {{90007, 5}, {40002, 1, 40004}, {10001, 0}, {29999, 3}};
  showOpenBoxItem();
  wait(0.7);
  EXPECT_THAT(picturesOf(nullptr), ElementsAre("icon_reward-2.png"));
  wait(0.2);
  EXPECT_THAT(picturesOf(nullptr), ElementsAre("icon_reward-2.png", "4.png"));
  wait(1.6);
  EXPECT_THAT(digitsOf(), ElementsAre(":1", ":3"));
  wait(2.3);
  EXPECT_EQ(scene().childCount(), 0);
}

TEST_F(Rewards, ALaterRewardOfAnActivityWaitsASecondMore) {
  showGetActivityItem({.id = 90002, .qty = 800}, 2, 3);
  // The two waits bracket the start: nothing at 2.4 seconds, everything by 2.6.
  wait(2.4);
  EXPECT_THAT(digitsOf(), IsEmpty());
  wait(0.2);
  EXPECT_THAT(picturesOf(nullptr), ElementsAre("icon_gold.png"));
  EXPECT_THAT(digitsOf(), ElementsAre(":800", ":3"));
}

TEST_F(Rewards, AStillRewardGrowsByACountAtItsSideOnly) {
  const Gain gold{.type = RewardType::Gold, .amount = 25};
  EXPECT_EQ(createGetItem(gold)->width(), createGetItem(gold, CountPlace::Below)->width() + 60);
  // The temporary owner lives until the end of the full expression, and digitsOf returns copies,
  // so the raw pointer is good for long enough.
  EXPECT_THAT(digitsOf(createGetItem(gold).get()), ElementsAre("25"));
  EXPECT_EQ(createGetItem({.type = RewardType::Spirit, .amount = 1}), nullptr);
}

TEST_F(Rewards, TheLevelUpNoticeOpensOnlyWhenOneIsWaiting) {
  routeTable().add<UILayer>(LayerId::LevelUp);
  showLevelUp(nullptr);
  frames(3);
  EXPECT_EQ(scene().childCount(), 0);
  model().player.levelUpRewards = {{.level = 2}};
  Node* parent = show(make<Node>());
  showLevelUp(parent);
  frames(3);
  EXPECT_THAT(sandbox::allShown<UILayer>(parent), testing::Not(IsEmpty()));
}

}  // namespace
