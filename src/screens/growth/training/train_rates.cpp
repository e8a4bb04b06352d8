/*
 * Reads the training rates from the price file and works out experience from them. getExpReward
 * builds on getLevelExpReward, and both work on the values that read() copied.
 */
#include "screens/growth/training/train_rates.h"

#include <algorithm>

#include "client/training/training.h"
#include "core/checked.h"
#include "core/config/config_store.h"
#include "core/constants/config_sections.h"

TrainRates TrainRates::read() {
  TrainRates rates;
  const std::vector<int> values = DataBase::readArrayValueInPriceFile("exp", section::train);
  // Surplus values are dropped, and bands without a value stay 0.
  std::copy_n(values.begin(), std::min<std::size_t>(values.size(), bandCount), rates.bands.begin());
  rates.vip = DataBase::readValueInPriceFile("vip", section::train);
  rates.special = DataBase::readValueInPriceFile("special", section::train);
  rates.max = DataBase::readValueInPriceFile("max", section::train);
  return rates;
}

int TrainRates::getLevelExpReward(TrainType kind, int level) const {
  // Levels 1 to 10 use band 0 and 11 to 20 band 1; level 101 gives band 10, which is out of range
  // and yields 0.
  const int band = safeSubtract(level, 1) / 10;
  if (band < 0 || band >= bandCount) return 0;
  const int value = bands[static_cast<std::size_t>(band)];
  switch (kind) {
    case TrainType::Normal: return value;
    // Multiplying first keeps precision: 250 at 150 percent gives 37500 / 100 = 375.
    case TrainType::Vip: return safeMultiply(value, vip) / 100;
    case TrainType::Special: return safeMultiply(value, special) / 100;
    case TrainType::None: break;
  }
  return 0;
}

int TrainRates::getExpReward(TrainType kind, int level, int secondsLeft, bool doubled) const {
  // A seat that the server gave more time than a whole training has gathered nothing yet.
  const int elapsed = std::clamp(max - std::max(secondsLeft, 0), 0, std::max(max, 0));
  // With max 3600 and 1750 seconds left, 1850 have passed, which counts as 30 minutes; a rate of
  // 20 gives 600, or 1200 doubled.
  const int gathered = safeMultiply(elapsed / 60, getLevelExpReward(kind, level));
  return doubled ? safeMultiply(gathered, 2) : gathered;
}
