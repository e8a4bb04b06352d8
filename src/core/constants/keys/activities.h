#pragma once

#include <string_view>

namespace key {

inline constexpr std::string_view a = "a";
inline constexpr std::string_view agCnt = "agcnt";
inline constexpr std::string_view ans = "ans";
inline constexpr std::string_view b = "b";
inline constexpr std::string_view bet = "bet";
inline constexpr std::string_view big = "big";
inline constexpr std::string_view c = "c";
inline constexpr std::string_view cnt1 = "cnt1";
inline constexpr std::string_view cnt2 = "cnt2";
inline constexpr std::string_view cnts = "cnts";
inline constexpr std::string_view col = "col";
inline constexpr std::string_view coup = "coup";
inline constexpr std::string_view curTime = "curtime";
inline constexpr std::string_view d = "d";
inline constexpr std::string_view db = "db";
inline constexpr std::string_view det = "det";
inline constexpr std::string_view detId = "detid";
inline constexpr std::string_view diam = "diam";
inline constexpr std::string_view diamonds = "diamonds";
inline constexpr std::string_view draw = "draw";
inline constexpr std::string_view fin = "fin";
inline constexpr std::string_view golds = "golds";
inline constexpr std::string_view iapId = "iapid";
inline constexpr std::string_view itCnt = "itcnt";
inline constexpr std::string_view item1 = "item1";
inline constexpr std::string_view item2 = "item2";
inline constexpr std::string_view items = "items";
inline constexpr std::string_view itId = "itid";
inline constexpr std::string_view max2 = "max2";
inline constexpr std::string_view mCard = "mcard";
inline constexpr std::string_view money = "money";
inline constexpr std::string_view need = "need";
inline constexpr std::string_view nextPeo1 = "nextpeo1";
inline constexpr std::string_view nextPeo2 = "nextpeo2";
inline constexpr std::string_view nextPri = "nextpri";
inline constexpr std::string_view rType = "rtype";
inline constexpr std::string_view sign = "sign";
inline constexpr std::string_view starLevel = "starlevel";
inline constexpr std::string_view time1 = "time1";
inline constexpr std::string_view time2 = "time2";
inline constexpr std::string_view tree = "tree";
inline constexpr std::string_view turns = "turns";
inline constexpr std::string_view vals = "vals";

}  // namespace key
