#pragma once

#include <string_view>
#include <utility>

#include "net/reply_table.h"

/// Adds the row of a command that only those who run the league may give.
inline ReplyRoute& addLeaderCommand(ReplyTable& table, std::string_view command, ReplyHandler handler) {
  return table.add(command, std::move(handler)).warns({{24, "league_not_member"}, {25, "league_not_master"}});
}
