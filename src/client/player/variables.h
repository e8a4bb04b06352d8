#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's own values, such as gold and level. The server keeps them, and they are read live from the connection.
struct PlayerVariables {
  /// 0 before the login and for an absent variable. "icon" reads as the look of the coat at its level, or with
  /// `preferIcon2` as the look of a transformation while one lasts.
  static int getMyIntVar(std::string_view name, bool preferIcon2 = true);
  /// "null" before the login and for an absent variable.
  static std::string getMyStrVar(std::string_view name);
  /// None before the login and for an absent variable.
  static std::optional<std::string> findMyStrVar(std::string_view name);
  static bool isMe(int userId);
  /// 0 for none.
  static int getMyLeagueId();
};
