#pragma once

#include "client/player/users.h"
#include "net/reply.h"

namespace NetPort {

LUser getBuddyFromObj(const Reply& buddy);
/// Replaces the friend list.
void updateBuddyList(const ReplyArray& buddies);

}  // namespace NetPort
