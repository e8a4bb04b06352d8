#pragma once

#include <string_view>

/// Friends, and finding new ones.
namespace FriendsRequests {
void sendBuddyList();
void sendBuddyGetApp();
void sendBuddyInvite(int uid);
/// `reply` is 1 to accept and 2 to ignore.
void sendBuddyReply(int uid, int reply);
void sendBuddyClearInv();
void sendBuddyRemove(int uid);
void sendBuddyBlock(int uid, std::string_view name);
void sendBuddyFight(int uid);
void sendSystemRandomUser();
void sendSystemFindUser(std::string_view name);
}  // namespace FriendsRequests
