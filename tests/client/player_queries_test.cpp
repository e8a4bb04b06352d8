/*
 * Asks the read-only helpers about a player whose variables, bag, worn items and config lists the
 * test has just set. Most values come from two sources, the connection's variables and the shared
 * model, and the cases sit at the edges where one runs out: an empty list, a level below zero, a
 * value past the last threshold. Two tests go beyond reading: one fills the queue of unlocked
 * features, the other sends a merge or an exchange for a dropped item. Worn items are told apart
 * by negative positions, ten of them to a set.
 */
#include "client/player/player_queries.h"

#include "client/arch/arch.h"
#include "client/arch/spirit.h"
#include "client/arena/arena_new.h"
#include "client/arena/honour.h"
#include "client/bag/bag.h"
#include "client/bag/pages.h"
#include "client/bag/worn.h"
#include "client/forge/materials.h"
#include "client/items/item_rules.h"
#include "client/items/items.h"
#include "client/player/player.h"
#include "client/player/system_buff.h"
#include "client/player/unlocks.h"
#include "client/player/wallet.h"
#include "client/soul/soul.h"
#include "client/soul/soul_queries.h"
#include "core/config/adventure.h"
#include "core/config/equipment.h"
#include "core/config/soul.h"
#include "tests/support/game/game.h"

using namespace Utility;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

using PlayerQueries = SignedIn;
using Pairs = std::initializer_list<std::pair<int, int>>;

// Returned by value, so that a test can fill in further fields before the item is shared with the
// bag.
template <class Kind>
Kind itemAt(int position, int id) {
  Kind item;
  item.iPos = position;
  item.iItemId = id;
  return item;
}

TEST_F(PlayerQueries, DerivedValuesStayWithinTheirBounds) {
  g_equ_iMaxBagPage = 12;
  setVariables({{"bagpage", 11}, {"repu", 10}, {"repubuy", 30}, {"star4", 9}});
  // Shows one page more than the 11 owned; with 40 owned, both numbers stop at the configured 12.
  EXPECT_EQ(getShowBagPage(), 12);
  // 30 spent out of 10 would be -20; the result stops at 0.
  EXPECT_EQ(getRepuCoin(), 0);
  EXPECT_EQ(getStarsWithType(4), 9);
  EXPECT_EQ(getStarsWithType(5), 0);
  setVariables({{"bagpage", 40}});
  EXPECT_EQ(getBagPage(), 12);
  EXPECT_EQ(getShowBagPage(), 12);

  // A count of 0 that is on record differs from an item never heard of, which gives -1.
  model().items.itemCounts = {{10001, 0}};
  EXPECT_EQ(getItemNum(10001), 0);
  EXPECT_EQ(getItemNum(10002), -1);
}

TEST_F(PlayerQueries, ATransformationTakesThePlaceOfThePlayersOwnLookOnly) {
  setVariables({{"icon", 25}, {"icon2", 104}});
  EXPECT_EQ(getCurCoatId(), 104);
  // 25 is the player's own look, so the transformation replaces it. 26 belongs to somebody else
  // and comes back unchanged.
  EXPECT_EQ(getHenshinCoatId(25), 104);
  EXPECT_EQ(getHenshinCoatId(26), 26);
  setVariables({{"icon", 0}, {"icon2", 0}});
  // With neither look set, the answer is 1, not 0.
  EXPECT_EQ(getCurCoatId(), 1);
}

TEST_F(PlayerQueries, TheCurrentSetDecidesTheWeaponAndThePicturesToPreload) {
  // These three positions belong to set 1; the same pieces of set 0 sit ten higher, as with a coat
  // at -10.
  auto coat = itemAt<EmhCoat>(-20, 20025);
  coat.iWeaponType = 3;
  model().bag.bodyItems = {shareItem(coat), shareItem(itemAt<EmhEquipment>(-11, 3004)),
                           shareItem(itemAt<EmhPet>(-19, 30005))};
  std::vector<std::string> pictures;
  // Set 0 is empty, so nothing may be queued for loading and the weapon reads as -1, although the
  // other set is complete.
  setVariables({{"equidx", 0}});
  preLoadCurPetImages(pictures);
  EXPECT_THAT(pictures, IsEmpty());
  EXPECT_EQ(getCurWeaponId(), -1);

  setVariables({{"equidx", 1}});
  preLoadCurPetImages(pictures);
  preLoadCurCoatImages(pictures);
  // Pictures are numbered by the id without its leading part: 30005 gives pet5 and 20025 gives
  // coat25. Further pictures in the list are allowed.
  EXPECT_THAT(pictures, IsSupersetOf({"coatImages/pet5.png", "coatImages/coat25.png", "coatImages/coat3.png"}));
  EXPECT_EQ(getCurWeaponId(), 3004);
}

TEST_F(PlayerQueries, ASuitCountsOnlyThePiecesWornInTheSameSet) {
  const auto piece = [](int position, int suit) {
    auto equipment = itemAt<EmhEquipment>(position, 231);
    equipment.iSuitId = suit;
    return shareItem(equipment);
  };
  // Three pieces count: -14 is of another suit, and -22 is of the right suit but worn in the other
  // set.
  model().bag.bodyItems = {piece(-12, 3), piece(-13, 3), piece(-18, 3), piece(-14, 4), piece(-22, 3)};
  EXPECT_EQ(statsSuitEquCount(*piece(-12, 3)), 3);
  // Position 5 is in the bag, so the piece belongs to no set and counts nothing.
  EXPECT_EQ(statsSuitEquCount(*piece(5, 3)), 0);
}

TEST_F(PlayerQueries, StonesComeInTiersOfThirtyLevels) {
  // Level 0 already belongs to the first tier, and a tier closes on its multiple of thirty: 30 is
  // still tier 1, 31 is tier 2. A negative level gives tier 0.
  for (const auto& [level, tier] : Pairs{{-1, 0}, {0, 1}, {30, 1}, {31, 2}, {90, 3}, {91, 4}}) {
    EXPECT_EQ(getStuffLevel(level, StuffUse::Reinforce), tier) << level;
  }
  model().player.tuneCounts = {.reset = {1, 2, 3, 4}, .rein = {5, 6, 7, 8}};
  // Level 61 is in tier 3 and reads the third count. Level -1 has tier 0, which has no count, and
  // so gives 0.
  EXPECT_EQ(getCurResetCount(61), 3);
  EXPECT_EQ(getCurReinCount(91), 8);
  EXPECT_EQ(getCurReinCount(-1), 0);
}

TEST_F(PlayerQueries, HonourIsMeasuredAgainstTheServersThresholds) {
  model().arenaNew.titleHonour = {0, 100, 500};
  // The rank is the number of thresholds reached, and meeting one exactly is enough.
  for (const auto& [honour, rank] : Pairs{{0, 1}, {50, 1}, {100, 2}, {499, 2}, {500, 3}}) {
    EXPECT_EQ(getHonourRank1(honour), rank) << honour;
  }
  // The target follows the highest honour ever held, not the present one: 100 has been reached, so
  // the next threshold is 500 even with 70 in hand.
  setVariables({{"honour", 70}, {"maxhonour", 100}});
  EXPECT_EQ(getHonourValue(), "70/500");
  EXPECT_EQ(getHonourTarget(), 500);
  // Past the last threshold the maximum itself is shown as the target.
  setVariables({{"maxhonour", 1200}});
  EXPECT_EQ(getHonourValue(), "70/1200");

  // Without thresholds the rank still starts at 1 and no target is invented.
  model().arenaNew.titleHonour.clear();
  setVariables({{"maxhonour", 0}});
  EXPECT_EQ(getHonourValue(), "70/0");
  EXPECT_EQ(getHonourTarget(), 0);
  EXPECT_EQ(getHonourRank1(70), 1);
}

TEST_F(PlayerQueries, TheSpiritSinksWithTheOxygenAndSurvivesEmptyLists) {
  ArchInfo& run = model().arch.archInfo;
  // Nothing has been set yet, so both must cope with empty lists; the percentage must not divide
  // by zero.
  EXPECT_EQ(getArchSpiritePer(), 0);
  EXPECT_EQ(getArchNeedEng(), 0);
  run = {.p1 = {10, 20, 30}, .p2 = {2, 4}, .archTime = 10};
  // 20 of 30 are left, 66.7 per cent, cut down to 66.
  EXPECT_EQ(getArchSpiritePer(), 66);
  EXPECT_EQ(getArchSpiriteDesc(), word("archWord.plist", "sprite_level_2"));
  EXPECT_TRUE(isO2Enough());
  // Reaching the last value of p1 exactly already counts as too little oxygen.
  run.archTime = 30;
  EXPECT_FALSE(isO2Enough());
  EXPECT_EQ(getArchNeedEng(), 4);
}

TEST_F(PlayerQueries, SoulsAreNamedAndWeighedByGrade) {
  EXPECT_EQ(getSoulName(2, 9), "Essence");
  EXPECT_EQ(getSoulName_OpenBox(95000, 9), "Dire Ghost");
  EXPECT_EQ(getSoulName_OpenBox(95001, 9), "");
  g_soul_vPower = {120, 240};
  // Levels count from 1, so level 2 reads the second entry. Type 1 weighs nothing even at a level
  // the list covers.
  EXPECT_EQ(getSoulLevelPower({.type = 3, .lv = 2}), 240);
  EXPECT_EQ(getSoulLevelPower({.type = 1, .lv = 1}), 0);
  EXPECT_EQ(getSoulLevelPower({.type = 7, .lv = 9}), 0);
}

TEST_F(PlayerQueries, ALevelQueuesItsOpenFeaturesOnce) {
  // Both features ask for the same level, so that only the switches decide between them.
  g_arch_iReqLevel = g_chaltour_iReqLevel = 333;
  model().systemBuff.arch = true;
  model().systemBuff.chaltour = false;
  // The level must match exactly; passing it by does not queue the feature.
  checkUnLockFunction(334);
  EXPECT_THAT(client().player.unlockQueue, IsEmpty());
  checkUnLockFunction(333);
  model().systemBuff.chaltour = true;
  // The second call at the same level adds the newly switched-on tour and does not repeat the two
  // entries already queued.
  checkUnLockFunction(333);
  EXPECT_THAT(client().player.unlockQueue,
              ElementsAre(UnlockFeature::Arch, UnlockFeature::ArchShop, UnlockFeature::ChallengeTour));
}

TEST_F(PlayerQueries, PetLocksGetDearerWithEveryLockedSkill) {
  auto pet = itemAt<EmhPet>(0, 31005);
  pet.skillLocks = {true, false, true, true};
  pet.vEvoSkillLockList = {true, false};
  pet.iUpLevel = 5;
  // An evolved pet's id loses its leading 31000.
  EXPECT_EQ(getPetId(shareItem(pet)), 5);
  EXPECT_EQ(getNeedPetSkillLockUnm(&pet, PetSkillKind::Evolved), 14);
  EXPECT_TRUE(getIsAllPetSkillLocked(&pet, PetSkillKind::Normal));
  // The locks are unchanged, yet three of them are all there is at level 5 and not at level 6, so
  // the answer depends on the upgrade level too.
  pet.iUpLevel = 6;
  EXPECT_FALSE(getIsAllPetSkillLocked(&pet, PetSkillKind::Normal));
}

TEST_F(PlayerQueries, ADroppedPropJoinsOnlyAStackOfItsLike) {
  // Only this item is marked as a counted stack; the one at position 3 has the same id but no
  // mark.
  auto stack = itemAt<EmhProp>(2, 10001);
  stack.isNum = true;
  model().bag.bagItems = {shareItem(stack), shareItem(itemAt<EmhProp>(3, 10001))};
  server.hold("item.merge");
  server.hold("equ.exc");
  // Same id on the stack merges. Same id on the unmarked item, and another id on the stack, are
  // both exchanged, which makes one merge and two exchanges.
  sendExchangeOrMerge(itemAt<EmhProp>(7, 10001), 2);
  sendExchangeOrMerge(itemAt<EmhProp>(7, 10001), 3);
  sendExchangeOrMerge(itemAt<EmhProp>(7, 10002), 2);
  settle();
  EXPECT_EQ(server.received("item.merge").size(), 1);
  EXPECT_EQ(server.received("equ.exc").size(), 2);
}

}  // namespace
