#pragma once

#include <array>

enum class TrainType;

/// What a seat gives, from the "train" section of the price file: a value for each band of ten levels, the shares of
/// the VIP and the special seats in percent, and the length of a whole training in seconds.
struct TrainRates {
  static constexpr int bandCount = 10;

  std::array<int, bandCount> bands{};
  int vip = 0;
  int special = 0;
  int max = 0;

  static TrainRates read();

  /// The experience of a seat of that kind at that level, shown as a rate per hour.
  int getLevelExpReward(TrainType kind, int level) const;
  /// What a training begun at `level` has gathered with `secondsLeft` to go. The rate multiplies whole minutes, as
  /// the server counts them.
  int getExpReward(TrainType kind, int level, int secondsLeft, bool doubled) const;
};
