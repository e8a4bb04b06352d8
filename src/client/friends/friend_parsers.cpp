/*
 * Turns the server's friend replies into plain records and fills the friend list of the model. The
 * list is built by running the parser for one friend over the entries, and it takes the place of
 * the former list.
 */
#include "client/friends/friend_parsers.h"

#include "client/client.h"
#include "client/friends/friends.h"
#include "core/constants/keys/common.h"
#include "core/game_time.h"

LUser NetPort::getBuddyFromObj(const Reply& buddy) {
  return {.id = buddy.integer(key::id),
          .icon = buddy.integer(key::icon),
          .name = buddy.text(key::name),
          .level = buddy.integer(key::level)};
}

// The caller names the key that holds the time. Only the month-and-day text is kept, so the
// invitation cannot be sorted by exact time later.
Invitation NetPort::getInvitationFromObj(const Reply& request, std::string_view timeKey) {
  return {.uid = request.integer(key::uid),
          .name = request.text(key::name),
          .icon = request.integer(key::icon),
          .level = request.integer(key::level),
          .time = Utility::getTimeString(request.integer(timeKey), TimeFormat::MonthDay)};
}

void NetPort::updateBuddyList(const ReplyArray& buddies) { model().friends.buddies = buddies.list(getBuddyFromObj); }
