#pragma once

#include <string_view>

/// The chat.
struct ChatRequests {
  /// `callsToRoom` marks a line that holds the numbers of a boss room in place of words.
  static void sendSystemPublicChat(int channel, std::string_view text, bool callsToRoom);
  static void sendSystemPrivateChat(int uid, std::string_view name, std::string_view text);
  /// Asks for the lines before this one.
  static void sendSystemGetChat(int oldestId);
  static void sendSystemShowItem(int pos);
  static void sendSystemCheckItem(int ownerUid, int dbId);

  // The server sends the chat to everybody, asked or not.
  static void sendSystemChatSub() {}
  static void sendSystemChatUnsub() {}
};
