#pragma once

#include <array>
#include <optional>

#include "core/checked.h"

/// The levels of each chapter of the world map.
inline constexpr std::array iLevelCount{10, 15, 20, 20, 20, 30, 30, 30, 30, 30, 30,
                                        35, 35, 40, 40, 40, 45, 50, 50, 50, 50};

/// Both count from 0.
struct MapStage {
  static constexpr int numbersPerChapter = 100;

  int chapter = 0;
  int level = 0;

  /// As the server knows it.
  constexpr int number() const { return steppedValue(level, numbersPerChapter, chapter); }
  static constexpr MapStage ofNumber(int number) { return {number / numbersPerChapter, number % numbersPerChapter}; }
  friend bool operator==(MapStage, MapStage) = default;
};

/// Nothing after the very last stage, and for a chapter that the map does not have.
inline std::optional<MapStage> stageAfter(MapStage stage) {
  const int* levels = findAt(iLevelCount, stage.chapter);
  if (!levels) return std::nullopt;
  if (stage.level < *levels - 1) return MapStage{stage.chapter, stage.level + 1};
  if (!findAt(iLevelCount, stage.chapter + 1)) return std::nullopt;
  return MapStage{stage.chapter + 1, 0};
}
