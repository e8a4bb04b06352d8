/*
 * Builds a room member from a reply's id, name and icon; the other UserBase fields keep their
 * defaults.
 */
#include "client/rooms/room_parsers.h"

#include "core/constants/keys/common.h"

UserBase NetPort::getRoomMemberFromObj(const Reply& member) {
  return {.id = member.integer(key::id), .name = member.text(key::name), .icon = member.integer(key::icon)};
}
