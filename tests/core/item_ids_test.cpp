/*
 * Checks how the number of an item, coat or skill alone decides its kind, its look or its teacher.
 */
#include "core/item_ids.h"

#include <gtest/gtest.h>

namespace {

using namespace Utility;

TEST(ItemIds, KindsChangeAtTheEdgesOfTheirRanges) {
  using enum ItemKind;
  // The pairs sit on both sides of the range edges. The upper edge of the amulets is included:
  // 51000 still belongs to them, and 51001 falls back to Box.
  const std::pair<int, ItemKind> cases[] = {{0, None},       {1, Equipment}, {9999, Equipment}, {10000, Prop},
                                            {20000, Coat},   {39999, Pet},   {40000, Box},      {50000, Amulet},
                                            {51000, Amulet}, {51001, Box},   {90000, TombItem}, {90019, TombItem},
                                            {90020, Box},    {90100, Glyph}, {90199, Glyph},    {90200, Box}};
  for (const auto& [id, kind] : cases) EXPECT_EQ(getItemType(id), kind) << id;
  for (int id : {90001, 90007, 91000, 91004, 99888, 99999}) EXPECT_TRUE(isMoney(id)) << id;
  for (int id : {90000, 90008, 91005}) EXPECT_FALSE(isMoney(id)) << id;
}

TEST(ItemIds, AWeaponIsOnlyShownOnACoatOfItsClass) {
  EXPECT_EQ(getWeaponId(2, 2015), 2015);
  // 2015 does not belong to class 3, so the class number itself is returned.
  EXPECT_EQ(getWeaponId(3, 2015), 3);
  EXPECT_EQ(getWeaponId(2, 0), 2);
  EXPECT_EQ(getCoatId(20012), 12);
  EXPECT_EQ(getCoatId(0), noLook);
}

TEST(ItemIds, EachOfTheTenMastersTeachesFourSkills) {
  std::array<int, 11> taught{};
  for (int skill = 1; skill <= 41; ++skill) ++taught.at(getSkillMasterIndex(skill));
  // The 41st skill has no master and is counted at index 0. An index above 10 would make at()
  // throw.
  EXPECT_EQ(taught, (std::array{1, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}));
}

}  // namespace
