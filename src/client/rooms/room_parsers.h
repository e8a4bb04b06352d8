#pragma once

#include "client/player/users.h"
#include "net/reply.h"

namespace NetPort {

/// A player or a mercenary in a cross-server boss room.
UserBase getRoomMemberFromObj(const Reply& member);

}  // namespace NetPort
