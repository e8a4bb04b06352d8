#pragma once

#include <string_view>

/// What the events screen does for each type of activity that the server describes.
struct DescribedKind {
  int type = 0;
  /// The first time since the login, and any later time.
  void (*init)(int id) = nullptr;
  void (*getInfo)(int id) = nullptr;
  /// The claim of one of its lines; null where a panel of its own asks.
  void (*claim)(int id, int detid) = nullptr;
};

/// Null for a type that the server does not describe, or whose description is not asked for by id.
const DescribedKind* describedKind(int type);

// The types with panels, or screens, of their own.
namespace activityType {
inline constexpr int bet = 2;
inline constexpr int vipBoxes = 8;
inline constexpr int storeMonthCard = 9;
inline constexpr int priceDrop = 11;
inline constexpr int groupBuy = 12;
inline constexpr int panicBuy = 13;
inline constexpr int checkin = 101;
inline constexpr int cards = 102;
inline constexpr int quiz = 103;
inline constexpr int wheel = 104;
inline constexpr int meal = 105;
inline constexpr int dailyStars = 106;
inline constexpr int earnedMonthCard = 108;
inline constexpr int wishingTree = 109;
}  // namespace activityType
