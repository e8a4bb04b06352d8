#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ChatMessage;
struct TurnNotice;
struct TurnPrize;

enum class NoticeForm { Board = 0, Chat = 1 };

// The colour markup of chat lines and announcements.
namespace Utility {

/// Red for the player's own name, blue for any other.
std::string getPlayerName(std::string_view name, int uid);
/// The header is the time and the channel. Empty for a kind of line that we do not know.
std::string getChatText(const ChatMessage& message, bool showHeader);
/// The word files that those texts take their words from, the names of items among them.
std::vector<std::string> chatWordFiles();

std::string getTurnRewardName(const TurnPrize& prize);
/// Six hexadecimal digits, without the "#".
std::string_view getTurnNoticeRewardColor(int grade);
/// Somebody's win at a lottery wheel.
std::string createTurnNoticeContent(const TurnNotice& notice, NoticeForm form);
/// Somebody's find in a tomb.
std::string createArchNoticeContent(const TurnNotice& notice);

}  // namespace Utility
