#pragma once

#include <string_view>

/// The chat.
namespace ChatRequests {
/// `callsToRoom` marks a line that holds the numbers of a boss room in place of words.
void sendSystemPublicChat(int channel, std::string_view text, bool callsToRoom);
void sendSystemPrivateChat(int uid, std::string_view name, std::string_view text);
/// Asks for the lines before this one.
void sendSystemGetChat(int oldestId);
void sendSystemShowItem(int pos);
void sendSystemCheckItem(int ownerUid, int dbId);

// The server sends the chat to everybody, asked or not.
inline void sendSystemChatSub() {}
inline void sendSystemChatUnsub() {}
}  // namespace ChatRequests
