#pragma once

#include <string_view>

#include "net/reply_table.h"

// What the files of the tomb's replies share.

/// A code without words of its own is shown with its command, not as the common warning.
void dealArchErrorCode(const Refusal& refusal);
/// Adds a row that refuses in that way.
ReplyRoute& addArchRow(ReplyTable& table, std::string_view command, ReplyHandler handler);

// These show a word of "archWord.plist".
RefusalHandler archWarning(std::string_view wordKey);
void showArchInfo(std::string_view wordKey);

void addArchPartyReplies(ReplyTable& table);
void addArchShopReplies(ReplyTable& table);
