#pragma once

#include <array>

inline constexpr int riskRides = 5;
inline constexpr int bestRide = 4;

/// The prices and lengths of a run as the server last tuned them. Each screen of the run reads them afresh when the
/// run changes, since the prices come with the run's own replies.
struct RiskTune {
  /// A bar that is quite full would count as done.
  static constexpr float nearlyFull = 99.99f;

  int boost = 0, finish = 0, summon = 0;
  int refresh = 0, refreshStep = 0, refreshCap = 0;
  int bless = 0, blessStep = 0, blessMax = 0;
  int boostRepute = 0;   ///< the repute that a boost brings its buyer
  int rake = 0;          ///< the boost's share, shown as 100 / rake
  int boostSeconds = 0;  ///< the length of a whole boost
  std::array<int, riskRides> minutes{}, gold{}, repute{};

  /// 0 while the server has not told the rake.
  int rakePercent() const;
  /// What `left` seconds are of a whole boost, just short of all of it; 0 while the length is untold.
  float boostPercent(int left) const;
};

RiskTune readRiskTune();
