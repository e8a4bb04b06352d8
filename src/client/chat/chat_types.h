#pragma once

/// The values of `PublicChat::type`.
namespace chatType {

inline constexpr int world = 1, league = 2, system = 3;
inline constexpr int shownItem = 5, wheelWin = 6, arenaReport = 7, tombFind = 8, itemNews = 9, bossCall = 10;

}  // namespace chatType
