#pragma once

#include <string_view>

/// Friends, and finding new ones.
struct FriendsRequests {
  static void sendBuddyList();
  static void sendBuddyGetApp();
  static void sendBuddyInvite(int uid);
  /// `reply` is 1 to accept and 2 to ignore.
  static void sendBuddyReply(int uid, int reply);
  static void sendBuddyClearInv();
  static void sendBuddyRemove(int uid);
  static void sendBuddyBlock(int uid, std::string_view name);
  static void sendBuddyFight(int uid);
  static void sendSystemRandomUser();
  static void sendSystemFindUser(std::string_view name);
};
