/*
 * Holds the friends, the friend requests, the players found and the Facebook friends, with a
 * lookup and a removal by id for the friends alone.
 */
#pragma once

#include <string>
#include <vector>

#include "client/lookup.h"
#include "client/model_state.h"
#include "client/player/users.h"

struct FacebookFriendInfo {
  std::string pictureId;
  std::string name;
  bool selected = false;
};

struct FriendsState : ModelState {
  std::vector<LUser> buddies;
  std::vector<Invitation> buddyInvitations;
  std::vector<LUser> netFriends;  ///< found by a search or drawn at random
  std::vector<FacebookFriendInfo> facebookFriends;

  Found<LUser> getBuddyById(int id) const { return copyBy(buddies, &LUser::id, id); }
  // Changes the local list only; `FriendsRequests::sendBuddyRemove` is what tells the server.
  void removeBuddy(int id) { removeBy(buddies, &LUser::id, id); }
};
