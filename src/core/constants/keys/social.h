#pragma once

#include <string_view>

namespace key {

inline constexpr std::string_view addNum = "addnum";
inline constexpr std::string_view attack = "attack";
inline constexpr std::string_view cdTime = "cdtime";
inline constexpr std::string_view cntByte = "cntbyte";
inline constexpr std::string_view curMem = "curmem";
inline constexpr std::string_view dayDev = "daydev";
inline constexpr std::string_view devo = "devo";
inline constexpr std::string_view embattle = "embattle";
inline constexpr std::string_view endTime = "endtime";
inline constexpr std::string_view extInfo = "extinfo";
inline constexpr std::string_view findList = "find_list";
inline constexpr std::string_view finish = "finish";
inline constexpr std::string_view id0 = "id0";
inline constexpr std::string_view intro = "intro";
inline constexpr std::string_view lea = "lea";
inline constexpr std::string_view league = "league";
inline constexpr std::string_view leaManor = "leamanor";
inline constexpr std::string_view leaName1 = "leaname1";
inline constexpr std::string_view leaName2 = "leaname2";
inline constexpr std::string_view len = "len";
inline constexpr std::string_view manorId = "manorid";
inline constexpr std::string_view myRank = "myrank";
inline constexpr std::string_view param = "param";
inline constexpr std::string_view param4 = "param4";
inline constexpr std::string_view param5 = "param5";
inline constexpr std::string_view param6 = "param6";
inline constexpr std::string_view pass = "pass";
inline constexpr std::string_view springInfo = "springinfo";
inline constexpr std::string_view uName1 = "uname1";
inline constexpr std::string_view uName2 = "uname2";
inline constexpr std::string_view weekScore = "weekscore";

}  // namespace key
