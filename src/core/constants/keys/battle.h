#pragma once

#include <string_view>

namespace key {

inline constexpr std::string_view amuSk = "amusk";
inline constexpr std::string_view batList = "batlist";
inline constexpr std::string_view ceLv = "celv";
inline constexpr std::string_view ceSk = "cesk";
inline constexpr std::string_view clv = "clv";
inline constexpr std::string_view cType = "ctype";
inline constexpr std::string_view eneUp = "eneup";
inline constexpr std::string_view flag = "flag";
inline constexpr std::string_view hero2 = "hero2";
inline constexpr std::string_view hList1 = "hlist1";
inline constexpr std::string_view hList2 = "hlist2";
inline constexpr std::string_view merGold = "mergold";
inline constexpr std::string_view peLv = "pelv";
inline constexpr std::string_view peSk0 = "pesk0";
inline constexpr std::string_view peSk1 = "pesk1";
inline constexpr std::string_view pid = "pid";
inline constexpr std::string_view plv = "plv";
inline constexpr std::string_view psk = "psk";
inline constexpr std::string_view pType = "ptype";
inline constexpr std::string_view rescue = "rescue";
inline constexpr std::string_view shame = "shame";
inline constexpr std::string_view sType = "stype";
inline constexpr std::string_view video = "video";
inline constexpr std::string_view videoByte = "videobyte";
inline constexpr std::string_view wsid = "wsid";
inline constexpr std::string_view wslv = "wslv";

}  // namespace key
