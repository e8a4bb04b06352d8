#pragma once

#include <string_view>

namespace key {

inline constexpr std::string_view addExp = "addexp";
inline constexpr std::string_view agility = "agility";
inline constexpr std::string_view arrive = "arrive";
inline constexpr std::string_view dust = "dust";
inline constexpr std::string_view equiped = "equiped";
inline constexpr std::string_view food = "food";
inline constexpr std::string_view frag = "frag";
inline constexpr std::string_view freeTime = "freetime";
inline constexpr std::string_view goldNum = "goldnum";
inline constexpr std::string_view grade = "grade";
inline constexpr std::string_view hire = "hire";
inline constexpr std::string_view iconTime = "icontime";
inline constexpr std::string_view init = "init";
inline constexpr std::string_view land = "land";
inline constexpr std::string_view lock = "lock";
inline constexpr std::string_view needQty = "needqty";
inline constexpr std::string_view props = "props";
inline constexpr std::string_view rewardNum = "rewardnum";
inline constexpr std::string_view skillId = "skillid";
inline constexpr std::string_view soul = "soul";
inline constexpr std::string_view souls = "souls";
inline constexpr std::string_view stamina = "stamina";
inline constexpr std::string_view stars = "stars";
inline constexpr std::string_view stop = "stop";
inline constexpr std::string_view strength = "strength";
inline constexpr std::string_view summon = "summon";
inline constexpr std::string_view userQty = "userqty";
inline constexpr std::string_view useType = "usetype";
inline constexpr std::string_view useValue = "usevalue";
inline constexpr std::string_view val1 = "val1";
inline constexpr std::string_view val2 = "val2";

}  // namespace key
