#pragma once

#include <string_view>

/// The keys that only the login service uses. It shares the rest with the game server.
namespace webKey {

inline constexpr std::string_view accType = "acctype";
inline constexpr std::string_view isDefault = "isdefault";
inline constexpr std::string_view morvexBegin = "morvexbegin";
inline constexpr std::string_view newVersion = "newversion";
inline constexpr std::string_view serverList = "serverlist";

}  // namespace webKey
