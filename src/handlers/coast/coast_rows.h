#pragma once

#include <string_view>

#include "net/reply_table.h"

// What the files of the coast's replies share.

/// Adds a row with what holds for all the coast's commands: no code is a success, and code 5 means no league.
ReplyRoute& addCoastRow(ReplyTable& table, std::string_view command);

/// Says that the player's contribution is not enough, and how much it is.
void warnOfLowDevotion();

void addCoastFactoryReplies(ReplyTable& table);
