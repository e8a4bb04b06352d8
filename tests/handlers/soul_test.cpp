/*
 * Drives the exp replies through the client and follows souls from the finds in storage to the bag
 * and the worn set. Souls are identified by their pos, which decides whether a reply adds,
 * replaces, locks or removes one. The tests chain replies on purpose, each building on the lists
 * left by the one before, so their order cannot be changed freely. Events are compared as whole
 * lists, which also proves that a reply without effect fires nothing.
 */
#include "client/soul/soul.h"

#include "tests/support/game/game.h"
#include "tests/support/game/matchers.h"

namespace {

using testing::ElementsAre;
using testing::Field;

class SoulReplies : public SignedIn {
 protected:
  const SoulState& souls = client().soul;
};

TEST_F(SoulReplies, FindsWaitInStorageUntilTheyArePickedOrSold) {
  // Storage starts as 2000 and 2001. The find at 2000 replaces the soul there, 2002 is added, then
  // 2001 is sold and 2002 picked, so one soul of type 4 is left.
  receive("exp.getstorage", R"({"info": {"step": 1}, "list": [{"pos": 2000}, {"pos": 2001}]})");
  receive("exp.doonce", R"({"info": {"step": 2}, "soul": {"pos": 2000, "type": 4}})");
  receive("exp.doall", R"({"info": {"step": 0}, "soul": {"pos": 2002}, "stop": false})");
  receive("exp.sell", R"({"pos": 2001, "gold": 50})");
  receive("exp.pick", R"({"pos": 2002})");
  EXPECT_THAT(souls.soulStorage, ElementsAre(Field(&UserSoul::type, 4)));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_expstorage", "creatsoul_add:2000", "creatsoul_add:2002",
                                         "explore_continue", "creatsoul_del:2001", "creatsoul_del:2002"));

  // Code 8 is no plain refusal here: the list that comes with it still replaces the storage, and
  // the banner says that storage is full.
  receive("exp.pickall", R"({"ret": 8, "list": [{"pos": 2005}]})");
  EXPECT_THAT(souls.soulStorage, inOrder(&UserSoul::pos, 2005));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_expstorage"));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "explore_storage_full"));
}

TEST_F(SoulReplies, ARepeatKeepsOneStepForEachFindAndNoFindMeansNoMoney) {
  receive("exp.summon", R"({"info": {"step": 3, "summon": 1}})");
  receive("exp.repeat",
          R"({"souls": [{"soul": {"pos": 2000}, "info": {"step": 4}}, {"soul": {"pos": 2001}, "info": {"step": 0}}]})");
  // The history holds one step for each find of the repeat, 4 and 0; the step 3 of the summon
  // before is not part of it.
  EXPECT_THAT(souls.exploreHistory, ElementsAre(Field(&ExploreInfo::step, 4), Field(&ExploreInfo::step, 0)));
  EXPECT_THAT(souls.soulStorage, inOrder(&UserSoul::pos, 2000, 2001));

  // The list replaces the storage, so 2000 and 2001 go. Position 2003 comes twice and the later
  // one counts, which puts it after 2004.
  receive("exp.repeatcraft", R"({"gold": 70, "list": [{"pos": 2003}, {"pos": 2004}, {"pos": 2003}]})");
  EXPECT_THAT(souls.soulStorage, inOrder(&UserSoul::pos, 2004, 2003));
  EXPECT_EQ(souls.repeatGold, 70);

  receive("exp.repeat", R"({"souls": []})");
  // Only the beginning of the warning is compared, so text may follow the word.
  EXPECT_THAT(shownWarning(), testing::StartsWith(word("warningWord.plist", "no_money_no_charge")));
  EXPECT_THAT(firedEvents(),
              ElementsAre("refresh_expstorage", "refresh_exp_repeat", "refresh_exp_repeat_craft", "exp_repeat_fail"));
}

TEST_F(SoulReplies, TheBagIsInOrderAndIsSearchedFirstForALock) {
  receive("exp.getbag",
          R"({"frag": 4, "equiped": [{"pos": 5}, {"pos": 3000}], "bag": [{"pos": 5}, {"pos": 2}, {"pos": 9}]})");
  receive("exp.craftall", "{}");
  // The bag is sorted by pos, from 5, 2, 9 to 2, 5, 9; the lock check below relies on index 1
  // being pos 5.
  ASSERT_THAT(souls.soulBag, inOrder(&UserSoul::pos, 2, 5, 9));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "info_4"));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_soulbag", "refresh_soulbody"));

  // Position 5 exists both in the bag and among the worn souls, 3000 only among the worn, and 77
  // nowhere.
  for (const char* reply :
       {R"({"pos": 5, "lock": true})", R"({"pos": 3000, "lock": true})", R"({"pos": 77, "lock": true})"})
    receive("exp.lock", reply);
  EXPECT_TRUE(souls.soulBag[1].lock);
  // The worn soul at 5 stays unlocked because the bag's soul at 5 was found first. Position 77
  // changes nothing and fires nothing, hence two events for three replies.
  EXPECT_THAT(souls.soulsEquipped, ElementsAre(Field(&UserSoul::lock, false), Field(&UserSoul::lock, true)));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_soulbag", "refresh_soulbody"));

  receive("exp.exchange", R"({"frag": 1, "list": [{"num": 20}], "bag": [{"pos": 8}]})");
  EXPECT_EQ(souls.soulPatchCount, 1);
  EXPECT_THAT(souls.soulExchangeList, ElementsAre(Field(&SoulExchangeInfo::num, 20)));
  EXPECT_THAT(firedEvents(), ElementsAre("exchange", "refresh_soulbag"));
}

TEST_F(SoulReplies, Refusals) {
  // The last element of a row lists the events that must fire besides the word. A refused
  // exp.unequip refreshes the worn souls with code 26 and with the unworded 9 alike.
  expectRefusals({{"exp.doonce", 8, "explore_full"},
                  {"exp.doall", 8, "info_3", {"explore_continue:1"}},
                  {"exp.doall", 9, "error0", {"explore_continue:1"}},
                  {"exp.repeat", 8, "explore_full", {"exp_repeat_fail"}},
                  {"exp.repeatcraft", 8, "error0", {"exp_repeat_fail"}},
                  {"exp.summon", 11, "explore_summon_invalid"},
                  {"exp.pick", 11, "explore_pick_gold"},
                  {"exp.sell", 11, "explore_sell_sold"},
                  {"exp.sellall", 10, "explore_sell_empty"},
                  {"exp.craft", 8, "soul_full_level"},
                  {"exp.equip", 26, "soul_equip_fail", {"refresh_soulbag", "refresh_soulbody"}},
                  {"exp.unequip", 26, "soul_equip_fail", {"refresh_soulbody"}},
                  {"exp.unequip", 9, "error0", {"refresh_soulbody"}}});
}

}  // namespace
