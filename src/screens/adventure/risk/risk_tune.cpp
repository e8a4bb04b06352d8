/*
 * Gathers the risk run's prices, lengths and rewards into one RiskTune and derives two percentages
 * from them. readRiskTune takes some values from the config globals and the rest from the risk
 * section of the price file; the result is a snapshot that does not follow later changes.
 */
#include "screens/adventure/risk/risk_tune.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/checked.h"
#include "core/config/config_store.h"
#include "core/config/risk.h"
#include "core/constants/config_sections.h"

namespace {

int readValue(std::string_view name) { return DataBase::readValueInPriceFile(name, section::risk); }

}  // namespace

// Whole division: a rake of 20 gives 5 percent and one of 3 gives 33.
int RiskTune::rakePercent() const { return rake > 0 ? 100 / rake : 0; }

float RiskTune::boostPercent(int left) const {
  if (boostSeconds <= 0) return 0;
  // With a boost of 600 seconds, 150 left give 25, while 600 left give 99.99 instead of 100.
  return std::min(nearlyFull, static_cast<float>(left) * 100 / static_cast<float>(boostSeconds));
}

RiskTune readRiskTune() {
  RiskTune tune{.boost = g_risk_iBoostPrice,
                .finish = g_risk_iFinishPrice,
                .summon = g_risk_iSummonPrice,
                .refresh = g_risk_iRefreshPrice,
                .refreshStep = g_risk_iRefreshAddPrice,
                .refreshCap = g_risk_iRefreshMaxPrice,
                .bless = g_risk_iBlessPrice,
                .blessStep = g_risk_iBlessAddPrice,
                .blessMax = readValue("blmax"),
                .boostRepute = readValue("brepu"),
                .rake = readValue("rake"),
                .boostSeconds = readValue("btime")};
  const std::vector<int> seconds = DataBase::readArrayValueInPriceFile("rtime", section::risk);
  const std::vector<int> multipliers = DataBase::readArrayValueInPriceFile("mult", section::risk);
  const int repute = readValue("repu");
  // A list shorter than the rides leaves the others at 0, and entries beyond the fifth are
  // ignored.
  for (std::size_t ride = 0; ride < std::min<std::size_t>(riskRides, seconds.size()); ++ride) {
    // Whole minutes only: 150 seconds become 2.
    tune.minutes[ride] = seconds[ride] / 60;
  }
  for (std::size_t ride = 0; ride < std::min<std::size_t>(riskRides, multipliers.size()); ++ride) {
    tune.gold[ride] = safeMultiply(multipliers[ride], g_risk_iRewardGold);
    tune.repute[ride] = safeMultiply(multipliers[ride], repute);
  }
  return tune;
}
