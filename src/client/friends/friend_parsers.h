#pragma once

#include <string_view>

#include "client/player/users.h"
#include "net/reply.h"

namespace NetPort {

LUser getBuddyFromObj(const Reply& buddy);
/// A friend request. Lists and pushes name its time differently.
Invitation getInvitationFromObj(const Reply& request, std::string_view timeKey);
/// Replaces the friend list.
void updateBuddyList(const ReplyArray& buddies);

}  // namespace NetPort
