#pragma once

#include <vector>

/// A feature that opens at a level, and is announced on the home screen.
enum class UnlockFeature {
  Treasure = 0,
  Slaves = 1,
  Souls = 2,
  Pets = 3,
  Training = 4,
  Tower = 5,
  Arena = 6,
  Risk = 7,
  Tournament = 8,
  FirstMercenary = 9,
  SecondMercenary = 10,
  Conversion = 11,
  ChallengeTour = 12,
  Stars = 13,
  SkillDefiance = 14,
  Arch = 15,
  ArchShop = 16,
  Auction = 17,
  Wizard = 18,
};

inline constexpr int g_skillDefy_iReqLevel = 90;

namespace Utility {

/// Queues the features that open at exactly this level, to be announced each once.
void checkUnLockFunction(int level);
/// The feature has been announced, and leaves the queue.
void unlockAnnounced(UnlockFeature type);

}  // namespace Utility
