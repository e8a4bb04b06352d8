#pragma once

#include <array>
#include <string_view>

/// The player's values, as the client model keeps them and the server updates them.
namespace var {

inline constexpr std::string_view soulCnt = "soulcnt";
inline constexpr std::string_view equIdx = "equidx";
inline constexpr std::string_view gold = "gold";
inline constexpr std::string_view nickname = "nickname";
inline constexpr std::string_view dbId = "dbid";
inline constexpr std::string_view diamond = "diamond";
inline constexpr std::string_view coupon = "coupon";
inline constexpr std::string_view exp = "exp";
inline constexpr std::string_view icon = "icon";
inline constexpr std::string_view level = "level";
inline constexpr std::string_view hp = "hp";
inline constexpr std::string_view atlas = "atlas";
inline constexpr std::string_view vip = "vip";
inline constexpr std::string_view vipScore = "vipscore";
inline constexpr std::string_view iapBuy = "iapbuy";
inline constexpr std::string_view cage = "cage";
inline constexpr std::string_view bagPage = "bagpage";
inline constexpr std::string_view repu = "repu";
inline constexpr std::string_view repuBuy = "repubuy";
inline constexpr std::string_view leagueId = "leagueid";
inline constexpr std::string_view roleAttr = "roleattr";
inline constexpr std::string_view teach = "teach";
inline constexpr std::string_view stock = "stock";
inline constexpr std::string_view warrior = "warrior";
inline constexpr std::string_view spirit = "spirit";
inline constexpr std::string_view holyWater = "holywater";
inline constexpr std::string_view blueEng = "blueeng";
inline constexpr std::string_view redEng = "redeng";
inline constexpr std::string_view titleId = "titleid";
inline constexpr std::string_view honour = "honour";
inline constexpr std::string_view maxHonour = "maxhonour";
inline constexpr std::string_view weekHonour = "weekhonour";
inline constexpr std::string_view arenaWinCnt = "arenawincnt";
inline constexpr std::string_view arenaTotalCnt = "arenatotalcnt";
inline constexpr std::string_view slogan = "slogan";
inline constexpr std::string_view amuletPage = "amuletpage";
inline constexpr std::string_view glyphsPage = "glyphspage";
inline constexpr std::string_view star1 = "star1";
inline constexpr std::string_view star2 = "star2";
inline constexpr std::string_view star3 = "star3";
inline constexpr std::string_view star4 = "star4";
inline constexpr std::string_view refine = "refine";
inline constexpr std::string_view curio0 = "curio0";
inline constexpr std::string_view curio1 = "curio1";
inline constexpr std::string_view curio2 = "curio2";
inline constexpr std::string_view curio3 = "curio3";
inline constexpr std::string_view curio4 = "curio4";
inline constexpr std::string_view curio5 = "curio5";
inline constexpr std::string_view lName = "lname";
inline constexpr std::string_view teamPos = "teampos";
inline constexpr std::string_view icon2 = "icon2";
inline constexpr std::string_view actAtlas = "actatlas";

}  // namespace var

/// The same values as the login snapshot names them.
namespace loginVar {

inline constexpr std::string_view account = "uv_account";
inline constexpr std::string_view nickname = "uv_nickname";
inline constexpr std::string_view dbId = "uv_dbid";
inline constexpr std::string_view diamond = "uv_diamond";
inline constexpr std::string_view gold = "uv_gold";
inline constexpr std::string_view coupon = "uv_coupon";
inline constexpr std::string_view exp = "uv_exp";
inline constexpr std::string_view icon = "uv_icon";
inline constexpr std::string_view level = "uv_level";
inline constexpr std::string_view hp = "uv_hp";
inline constexpr std::string_view atlas = "uv_atlas";
inline constexpr std::string_view iapBuy = "uv_iapbuy";
inline constexpr std::string_view vip = "uv_vip";
inline constexpr std::string_view vipScore = "uv_vipscore";
inline constexpr std::string_view cage = "uv_cage";
inline constexpr std::string_view bagPage = "uv_bagpage";
inline constexpr std::string_view stock = "uv_stock";
inline constexpr std::string_view repu = "uv_repu";
inline constexpr std::string_view leagueId = "uv_leagueid";
inline constexpr std::string_view teach = "uv_teach";

}  // namespace loginVar

/// The keys of the fight attributes, by attribute index.
inline constexpr std::array<std::string_view, 17> attributeKeys = {
    "hppoint",       "hppercent",    "sppoint",  "sppercent", "maxattack", "minattack",
    "attackpercent", "speedpercent", "defend",   "breakdef",  "critical",  "toughness",
    "dodge",         "hit",          "strength", "agility",   "stamina"};
