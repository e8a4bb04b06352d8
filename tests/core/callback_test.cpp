/*
 * Checks that a callback tied to an owner falls silent once that owner is destroyed, while an
 * unowned one keeps working.
 */
#include "core/callback.h"

#include <gmock/gmock.h>

#include <memory>
#include <vector>

namespace {

TEST(Callback, WhatItIsHandedReachesItsOwnerOnlyWhileTheOwnerLives) {
  std::vector<int> chosen;
  auto owner = std::make_unique<engine::Object>();
  const CallbackOf<int, int> choose{*owner, [&](int id, int level) { chosen.push_back(id * 100 + level); }};
  const CallbackOf<int, int> unowned = CallbackOf<int, int>::unowned([&](int id, int) { chosen.push_back(id); });
  choose(7, 3);
  owner.reset();
  // Ignored, or 801 would follow 703 in the list.
  choose(8, 1);
  unowned(9, 1);
  EXPECT_THAT(chosen, testing::ElementsAre(703, 9));
}

}  // namespace
