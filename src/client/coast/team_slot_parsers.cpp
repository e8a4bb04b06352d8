/*
 * Reads a monster's line-up slot, leaving type, pos and cuid at their defaults.
 */
#include "client/coast/team_slot_parsers.h"

#include "core/constants/keys/common.h"

DefCoastTeamHeros NetPort::getMonsterSlotFromObj(const Reply& entry) {
  return {.uname = entry.text(key::mName), .uid = entry.integer(key::mid), .cid = entry.integer(key::cid)};
}
