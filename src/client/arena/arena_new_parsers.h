/*
 * Declares the readers that turn one entry of an honour arena reply into a structure returned by
 * value. Their common shape, one Reply in and one record out, suits Reply::list.
 */
#pragma once

#include "client/arena/arena_new.h"
#include "net/reply.h"

// The records of the honour arena's lists.
namespace NetPort {

ArenaUserBase readArenaOpponent(const Reply& entry);
ArenaTitle readArenaTitle(const Reply& entry);
ArenaNewRankBoxInfo readArenaRankBox(const Reply& entry);
ArenaNewHonourBox readArenaHonourBox(const Reply& entry);
ArenaNewBattleRecord readArenaBattleRecord(const Reply& entry);
ArenaNewBuff readArenaBuff(const Reply& entry);
ArenaNewRank readArenaRank(const Reply& entry);

}  // namespace NetPort
