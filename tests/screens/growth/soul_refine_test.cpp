/*
 * Plays the bag of souls: buying cells, wearing souls and taking them off, and merging them one by
 * one or all together. Most tests carry a soul between two named nodes, then compare the request
 * with the icons left behind. Held or refused replies show what the screen does with a lifted icon
 * until it knows the outcome. The later tests reopen the screen and compare the souls the client
 * then holds, since the practice server keeps the changes.
 */
#include <fmt/format.h>

#include <optional>

#include "client/client.h"
#include "client/soul/soul.h"
#include "client/soul/soul_queries.h"
#include "screens/growth/soul/soul_refine_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/game/main_thread_reads.h"
#include "ui/figure/figures.h"

namespace {

using sfs::Object;

// Cell k stands for bag position 1000 + k in requests, as slot k below stands for body position
// 3000 + k.
std::string cellOf(int k) { return fmt::format("btn_pos{}", k); }
std::string slotOf(int k) { return fmt::format("body_pos{}", k); }

// The veteran's bag has twelve open cells, of which 0 to 6 hold souls, the fourth of them (cell 3) locked; slots 0 to
// 2 of the first set are worn. A cell costs 10 diamonds for each cell beyond the twelfth.
class SoulBag : public ByHand {
 protected:
  SoulBag() { open(LayerId::SoulRefine); }
  SoulRefineLayer& bag() { return *shown<SoulRefineLayer>(); }
  /// The soul's own icon, which a drag lifts; null for an empty cell.
  static const Node* iconIn(const std::string& cell) { return nodeNamed(cell)->childByTag(1); }
  // Tells a cell not yet bought by its single child that is not a soul's icon. This is unlike the
  // lock on a soul, which sits in an open cell.
  static bool isLocked(int cell) { return nodeNamed(cellOf(cell))->childCount() == 1 && !iconIn(cellOf(cell)); }
};

TEST_F(SoulBag, CellsAreOfferedOnlyAtAPriceThatIsKnownAndTheLocksFollowThePurchase) {
  wait(0.6);
  settle();
  // Counted after the opening has settled, so that the request made by the tap can be told apart
  // from earlier ones.
  const std::size_t asked = sent("exp.getpara");
  model().soul.exploreParam = 0;  // as before the first answer
  server.hold("exp.getpara");
  tap(cellOf(13));
  // While the price is unknown the tap asks for it again and offers nothing.
  frames(3);
  EXPECT_EQ(shownWarning(), "");
  server.release("exp.getpara");
  settle();
  EXPECT_EQ(sent("exp.getpara"), asked + 1) << "asked again at the tap";

  EXPECT_TRUE(isLocked(12));
  press(cellOf(13));
  // Cell 13 is the second beyond the twelve, so cell 12 is bought with it: 10 + 20 = 30 diamonds
  // for 2 cells.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "soul_add_bag", 30, 2));
  agree();
  EXPECT_EQ(lastRequest("exp.addbag"), (Object{{"pos", 1013}}));
  EXPECT_FALSE(isLocked(13));
  EXPECT_TRUE(isLocked(14));
  press(cellOf(11));
  EXPECT_EQ(shownWarning(), "") << "an open empty cell offers nothing";
}

TEST_F(SoulBag, AWornSoulTakenOffShowsAgainWhereverTheServerRefuses) {
  // Each refusal must put the icon back in slot 0. The next round depends on that, as it carries
  // the same soul again.
  for (const int code : {26, 9, 14}) {
    SCOPED_TRACE(code);
    server.answerNext("exp.unequip", Object{{"ret", code}});
    carry(slotOf(0), cellOf(10));
    EXPECT_EQ(lastRequest("exp.unequip"), (Object{{"bagpos", 1010}, {"bodypos", 3000}}));
    ASSERT_TRUE(iconIn(slotOf(0)));
    EXPECT_TRUE(iconIn(slotOf(0))->visible());
    clearPrompts();
  }
  // Without a queued refusal the same gesture succeeds, and the neighbour in slot 2 must not be
  // touched by it.
  carry(slotOf(1), cellOf(9));
  EXPECT_FALSE(iconIn(slotOf(1)));
  EXPECT_TRUE(iconIn(slotOf(2)));
  EXPECT_TRUE(iconIn(cellOf(9)));
}

TEST_F(SoulBag, ASoulPutOnStaysLiftedUntilTheAnswer) {
  server.hold("exp.equip");
  carry(cellOf(0), slotOf(4));
  EXPECT_EQ(lastRequest("exp.equip"), (Object{{"bagpos", 1000}, {"bodypos", 3004}}));
  // The icon in the bag stays hidden while the request is out and is gone after the answer, so the
  // soul is not seen in two places.
  EXPECT_FALSE(iconIn(cellOf(0))->visible());
  server.release("exp.equip");
  settle();
  EXPECT_TRUE(iconIn(slotOf(4)));
  EXPECT_FALSE(iconIn(cellOf(0)));
}

TEST_F(SoulBag, ASoulThatAReplyTakesAwayWhileItIsCarriedIsNotPutOn) {
  const auto centreOf = [](const std::string& name) { return nodeNamed(name)->worldBox().centre(); };
  // The gesture is played in parts because the reply has to arrive between lifting and dropping,
  // which carry leaves no room for.
  driver.press(centreOf(cellOf(0)));
  driver.moveTo(centreOf(slotOf(4)));
  // The new bag has a soul at 1001 and none at 1000, so the soul under the finger no longer exists
  // when it is released.
  receive("exp.getbag", R"({"frag": 1, "equiped": [], "bag": [{"type": 5, "lv": 2, "attr": 1, "pos": 1001}]})");
  driver.release();
  settle();
  EXPECT_EQ(sent("exp.equip"), 0u);
  EXPECT_FALSE(iconIn(cellOf(0)));
  EXPECT_TRUE(iconIn(cellOf(1))->visible());
}

TEST_F(SoulBag, DropsThatMeanNothingSendNothingAndLeaveTheSoulInPlace) {
  struct Drop {
    std::string from, to;
  };
  // Three cases: a worn soul onto a cell that is not bought, a worn soul onto another slot, and a
  // bag soul onto an empty cell. The first must not bring up the offer to buy either.
  for (const Drop& drop : {Drop{slotOf(0), cellOf(20)}, Drop{slotOf(0), slotOf(5)}, Drop{cellOf(0), cellOf(10)}}) {
    SCOPED_TRACE(drop.from + " to " + drop.to);
    carry(drop.from, drop.to);
    EXPECT_EQ(shownWarning(), "");
    EXPECT_TRUE(iconIn(drop.from)->visible());
  }
  for (const char* command : {"exp.unequip", "exp.equip", "exp.craft"}) EXPECT_EQ(sent(command), 0u) << command;
}

std::string soulBag(std::string_view souls) {
  return fmt::format(R"({{"frag": 1, "equiped": [], "bag": [{}]}})", souls);
}

// Two equal souls of kind 5, a better one of kind 6, and a locked one.
constexpr std::string_view equals = R"({"type": 5, "lv": 2, "attr": 1, "exp": 40, "pos": 1000},
                                       {"type": 5, "lv": 2, "attr": 2, "exp": 40, "pos": 1001})";
// A higher kind wins over level and experience: this one has level 1 and no experience, yet beats
// the souls of kind 5 at level 2.
constexpr std::string_view better = R"({"type": 6, "lv": 1, "attr": 3, "exp": 0, "pos": 1002})";
constexpr std::string_view locked = R"({"type": 4, "lv": 9, "attr": 1, "exp": 0, "lock": true, "pos": 1003})";

// Reads the bag as the client has it at the moment of the call, so it must come after the reply
// that fills the bag. An empty position gives an empty name.
std::string nameAt(int cell) {
  const auto soul = client().soul.getSoulByPos(SoulList::Bag, 1000 + cell);
  return soul ? fmt::format("{} LV{}", Utility::getSoulName(soul->type, soul->attr), soul->lv) : "";
}

TEST_F(SoulBag, AMergeNamesTheWinnerFirstAndTheTargetWinsATie) {
  receive("exp.getbag", soulBag(fmt::format("{}, {}, {}", equals, better, locked)));
  carry(cellOf(0), cellOf(1));
  // The two tie in kind, level and experience, so the one dropped on is named first. They differ
  // in attr, which keeps the names apart.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "soul_craft1", nameAt(1), nameAt(0)));
  agree();
  // The request gives the carried soul first and the target second; it does not say which one
  // wins.
  EXPECT_EQ(lastRequest("exp.craft"), (Object{{"pos1", 1000}, {"pos2", 1001}}));

  // The bag is delivered again because the agreed merge has changed it.
  receive("exp.getbag", soulBag(fmt::format("{}, {}, {}", equals, better, locked)));
  carry(cellOf(2), cellOf(0));
  // Here the carried soul is the better one and is named first, so the order follows the winner
  // and not the target.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "soul_craft1", nameAt(2), nameAt(0)));
  clearPrompts();
  carry(cellOf(0), cellOf(3));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "explore_craft_soul"));
}

TEST_F(SoulBag, MergingAllNamesTheFirstOfTheBestAndNeedsTwoFreeSouls) {
  receive("exp.getbag", soulBag(fmt::format("{}, {}", equals, locked)));
  press("btn_compose");
  // Both free souls are equally good and the first is named. The locked one has level 9 but takes
  // no part.
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "soul_craft2", nameAt(0)));
  agree();
  EXPECT_EQ(sent("exp.craftall"), 1u);

  // One free soul beside a locked one is not enough, so the banner comes in place of the question.
  receive("exp.getbag", soulBag(fmt::format("{}, {}", better, locked)));
  press("btn_compose");
  EXPECT_EQ(shownWarning(), "");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "explore_craft_soul"));
}

}  // namespace

namespace {

// The practice server keeps the souls where they were put.
TEST_F(SoulBag, ASoulStaysWhereItWasPutAndTheOneThereTakesItsPlace) {
  const auto soulAt = [](SoulList list, int pos) { return client().soul.getSoulByPos(list, pos); };
  // Copies are taken, as the moves and the reopening change what the client holds. Experience
  // serves below to tell the souls apart.
  const auto carried = *soulAt(SoulList::Bag, 1000);
  const auto worn = *soulAt(SoulList::Equipped, 3001);
  // Slot 1 is worn, so this is an exchange; the next carry is a plain removal into a free cell.
  // The two leave slot 0 empty.
  carry(cellOf(0), slotOf(1));
  carry(slotOf(0), cellOf(8));
  open(LayerId::SoulRefine);
  ASSERT_TRUE(soulAt(SoulList::Equipped, 3001) && soulAt(SoulList::Bag, 1000) && soulAt(SoulList::Bag, 1008));
  EXPECT_EQ(soulAt(SoulList::Equipped, 3001)->exp, carried.exp);
  EXPECT_EQ(soulAt(SoulList::Bag, 1000)->exp, worn.exp);
  EXPECT_FALSE(soulAt(SoulList::Equipped, 3000));
  EXPECT_TRUE(iconIn(cellOf(8)));
}

TEST_F(SoulBag, AMergeLeavesTheWinnerWhereTheOtherWasDroppedAndTakesNothingElse) {
  const auto soulAt = [](int pos) { return client().soul.getSoulByPos(SoulList::Bag, pos); };
  const auto first = *soulAt(1001), second = *soulAt(1002);
  const std::size_t souls = client().soul.soulBag.size();
  carry(cellOf(1), cellOf(2));
  agree();
  open(LayerId::SoulRefine);
  EXPECT_EQ(client().soul.soulBag.size(), souls - 1);
  EXPECT_FALSE(soulAt(1001));
  ASSERT_TRUE(soulAt(1002));
  // On equal kinds first is chosen, which makes no difference here because the check compares just
  // the kind.
  const auto& winner = second.type > first.type ? second : first;
  EXPECT_EQ(soulAt(1002)->type, winner.type);
  EXPECT_EQ(soulAt(1002)->exp, first.exp + second.exp);
  // The souls on either side of the merged pair must still be there.
  EXPECT_TRUE(soulAt(1000) && soulAt(1003));
}

// The screen's loader reads the set in use; another set's figure is read off the main thread, and stands once in.
TEST_F(SoulBag, AnotherSetsFigureIsReadOffTheMainThread) {
  settle();
  // Starts counting after the screen has settled, so reads made by the opening are left out.
  const MainThreadReads reads;
  const Node* before = nodeNamed("area_role")->childByTag(FigurePlace::usualTag);
  tap("btn_soul1");
  const auto figure = [] { return nodeNamed("area_role")->childByTag(FigurePlace::usualTag); };
  // The figure may be missing while the new one is read, so the node is looked up again on each
  // try and must differ from the old one.
  ASSERT_TRUE(waitUntil([&] { return figure() && figure() != before; }));
  EXPECT_TRUE(showsWhole(*figure()));
  EXPECT_EQ(reads.count(), 0u) << reads.names();
}

}  // namespace
