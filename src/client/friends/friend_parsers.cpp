#include "client/friends/friend_parsers.h"

#include "core/constants/keys/common.h"

LUser NetPort::getBuddyFromObj(const Reply& buddy) {
  return {.id = buddy.integer(key::id),
          .icon = buddy.integer(key::icon),
          .name = buddy.text(key::name),
          .level = buddy.integer(key::level)};
}
