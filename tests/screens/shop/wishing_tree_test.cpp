/*
 * Plays the wishing tree from its first watering to its wishes, and checks how rewards and notices
 * appear. Answers of the server carry the counters, and the screen turns their growth into stages,
 * labels and flying rewards. Some tests press the button and let the practice server reply, while
 * others hand in a state with receive to start in the middle. Parts of a stage appear one after
 * another, so the waits between steps matter.
 */
#include "client/client.h"
#include "client/tree/tree.h"
#include "core/item_names.h"
#include "screens/shop/tree/wishing_tree_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/figure/action_sprite.h"
#include "ui/list/scroll_list.h"

namespace {

using sfs::Object;

// Spares the tests the name of the word list that most of the tree's labels come from.
std::string treeWord(std::string_view key) { return word("wishingTreeWord.plist", key); }

// The practice tree: four waterings grow it, then three wishes; each wish gives 20 coupons and a topaz.
class WishingTree : public ByHand {
 protected:
  WishingTree() {
    // Must come before the screen opens: a tree already known makes it ask tree.getinfo instead of
    // tree.init, as the last test shows.
    model().tree = TreeInfo();
    open(LayerId::WishingTree);
  }
  static WishingTreeLayer& screen() { return *shown<WishingTreeLayer>(); }
  static bool partShown(std::string_view name) { return screen().node(name)->visible(); }
  static int noticeCount() { return sandbox::allShown<ScrollList>(nullptr).front()->getSubNodeCount(); }
  void reopen() {
    tap("WishingTreeLayer/btn_close");
    // Drops the requests of the first visit, so that what is counted afterwards comes from the
    // reopening.
    server.forgetReceived();
    open(LayerId::WishingTree);
  }
};

TEST_F(WishingTree, GrowsAStageWithEachWateringAndThenGrantsWishes) {
  EXPECT_EQ(sent("tree.init"), 1u);
  EXPECT_EQ(textOf("lab_count"), treeWord("waterCount") + " 0/4");
  EXPECT_FALSE(partShown("tree_2_0"));

  press("btn_water");
  EXPECT_TRUE(partShown("tree_2_0")) << "the first part of a stage shows at once";
  wait(4);
  EXPECT_TRUE(partShown("tree_2_3"));
  EXPECT_FALSE(partShown("tree_3_0"));
  // With the watering above these make four, which is the full count; the parts of the later
  // stages are then all due.
  for (int more = 0; more < 3; ++more) press("btn_water");
  wait(6);  // the slowest part waits up to 5.85 s
  for (const char* part : {"tree_3_3", "tree_8_3", "tree_10_12", "tree_11_6", "tree_12_4"})
    EXPECT_TRUE(partShown(part));

  EXPECT_EQ(textOf("lab_count"), treeWord("wishCount") + " 0/3");
  // Once the tree is grown the same button grants wishes, the first one free and the next at a
  // price of 20.
  EXPECT_EQ(textOf("lab_water"), word("btnWord.plist", "btn_free_wish"));
  press("btn_water");
  EXPECT_EQ(sent("tree.wish"), 1u);
  EXPECT_EQ(textOf("lab_water"), word("btnWord.plist", "btn_wish"));
  EXPECT_EQ(textOf("lab_price"), "20");
  wait(1.5);
  EXPECT_EQ(textOf("lab_name1"), "Coupons x20");

  // The rewards of the first wish have not been taken, so the second is sent only after the player
  // agrees to the prompt.
  press("btn_water");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "wish")) << "the rewards wait";
  agree();
  EXPECT_EQ(sent("tree.wish"), 2u);
}

TEST_F(WishingTree, AWateringPastTheLastStageOnlyPlaysTheCan) {
  receive("tree.getinfo", R"({"time1": 100, "cnt1": 4})");
  const std::size_t shownBefore = sandbox::allShown<ActionSprite>(nullptr).size();
  // The tree is full at 4, so a count of 5 has no stage to show; the one new sprite is the can's.
  receive("tree.water", R"({"time1": 100, "cnt1": 5})");
  frames(2);
  EXPECT_EQ(sandbox::allShown<ActionSprite>(nullptr).size(), shownBefore + 1) << "the can, and nothing else";
}

TEST_F(WishingTree, TheSecondRewardIsForVipPlayersOnly) {
  setVariables({{"vip", 0}});
  receive("tree.getinfo", R"({"time2": 100, "cnt2": 1})");
  // An item with the id 0 is no reward, so only the second slot has something to give.
  receive("tree.wish", R"({"time2": 100, "cnt2": 1, "item1": {"id": 0}, "item2": {"id": 10015, "qty": 1}})");
  wait(0.2);
  const auto& around = screen().node("layer_start")->parent()->children();
  // Rewards in flight are recognised by their depth of 10 among the siblings of layer_start, and
  // 0.2 s is short enough to catch them on the way.
  EXPECT_EQ(std::ranges::count_if(around, [](const Node* child) { return child->z() == 10; }), 1)
      << "the second reward flies alone";
  wait(1.5);
  EXPECT_FALSE(isShown("lab_name1"));
  press("btn_get2");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "wish_vip_reward"));
  clearPrompts();
  EXPECT_EQ(sent("tree.rec"), 0u);

  // In the first test uncollected rewards raised a prompt; here the one left is out of reach for a
  // VIP 0 player, so the wish goes straight out.
  press("btn_water");
  EXPECT_EQ(sent("tree.wish"), 1u) << "a reward that the player cannot take asks nothing";
}

TEST_F(WishingTree, NoticesComeOneEveryThreeSecondsAndReopeningAsksForTheState) {
  const int first = noticeCount();
  std::string notices;
  // Each piece ends in a comma, which joins the forty to the last notice and keeps the array
  // valid.
  for (int index = 0; index < 40; ++index) notices += R"({"unm": "Ann", "item1": {"id": 90002, "qty": 5}},)";
  receive("tree.getinfo", R"({"notice": [)" + notices + R"({"unm": "Bo", "item1": {"id": 90002, "qty": 1}}]})");
  // Slightly over three seconds, so that exactly one notice of the long queue has come due.
  wait(3.1);
  EXPECT_EQ(noticeCount(), first + 1);
  wait(3.1);
  EXPECT_EQ(noticeCount(), first + 2);
  // The model keeps the notices in the order of the answer, so the last one sent is at the back.
  EXPECT_EQ(createNoticeContent(client().tree.notices.back()),
            word("wishingTreeWord.plist", "notice1", "Bo", Utility::getItemName(90002)));

  reopen();
  EXPECT_EQ(sent("tree.init"), 0u);
  EXPECT_EQ(sent("tree.getinfo"), 1u);
}

}  // namespace
