/*
 * Sends the commands for listing, inviting, answering, removing, blocking and fighting friends,
 * and for finding new players. Actions on one player name them by uid, while the search goes by
 * name. Most log an analytics event first; the friend list, the app request, blocking and the
 * random players do not.
 */
#include "client/friends/friends_requests.h"

#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/session.h"
#include "core/constants/commands/social.h"
#include "core/constants/keys/common.h"

void FriendsRequests::sendBuddyList() { send(cmd::budList); }
void FriendsRequests::sendBuddyGetApp() { send(cmd::budGetApp); }

void FriendsRequests::sendBuddyInvite(int uid) {
  Middle::setFlurryEvent("buddy_invite");
  send(cmd::budInvite, {{key::uid, uid}});
}

// The answer goes into the event too, the uid only into the command.
void FriendsRequests::sendBuddyReply(int uid, int reply) {
  Middle::setFlurryEvent("buddy_reply", "reply", reply);
  send(cmd::budReply, {{key::reply, reply}, {key::uid, uid}});
}

void FriendsRequests::sendBuddyClearInv() {
  Middle::setFlurryEvent("buddy_clear_invitation");
  send(cmd::budClearInv);
}

void FriendsRequests::sendBuddyRemove(int uid) {
  Middle::setFlurryEvent("buddy_remove");
  send(cmd::budRemove, {{key::uid, uid}});
}

// Unlike the other actions on a player, this one sends the name along with the uid.
void FriendsRequests::sendBuddyBlock(int uid, std::string_view name) {
  send(cmd::budBlock, {{key::uid, uid}, {key::name, name}});
}

void FriendsRequests::sendBuddyFight(int uid) {
  Middle::setFlurryEvent("buddy_fight");
  send(cmd::budFight, {{key::uid, uid}});
}

void FriendsRequests::sendSystemRandomUser() { send(cmd::sysRandUser); }

// The name travels under `key::key` here, not under `key::name` as in blocking.
void FriendsRequests::sendSystemFindUser(std::string_view name) {
  Middle::setFlurryEvent("system_find_user");
  send(cmd::sysFindUser, {{key::key, name}});
}
