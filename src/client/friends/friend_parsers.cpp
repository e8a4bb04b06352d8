#include "client/friends/friend_parsers.h"

#include "client/client.h"
#include "client/friends/friends.h"
#include "core/constants/keys/common.h"

LUser NetPort::getBuddyFromObj(const Reply& buddy) {
  return {.id = buddy.integer(key::id),
          .icon = buddy.integer(key::icon),
          .name = buddy.text(key::name),
          .level = buddy.integer(key::level)};
}

void NetPort::updateBuddyList(const ReplyArray& buddies) { client().friends.buddies = buddies.list(getBuddyFromObj); }
