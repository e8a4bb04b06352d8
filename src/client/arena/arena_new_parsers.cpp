/*
 * Reads the entries of the honour arena's lists, one function for each kind of record. Each
 * function copies the fields of a single entry into a new structure and returns it, without
 * looking at the model or at other entries. Values are kept as the server sent them, with no range
 * checks or conversions.
 */
#include "client/arena/arena_new_parsers.h"

#include "core/constants/keys/common.h"
#include "core/constants/keys/competition.h"

ArenaUserBase NetPort::readArenaOpponent(const Reply& entry) {
  // Designated initialisers must follow the order in which the structure declares its fields, so
  // reordering ArenaUserBase means reordering this list too. The same holds for the readers below.
  return {.uid = entry.integer(key::uid),
          .type = entry.integer(key::type),
          .icon = entry.integer(key::icon),
          .name = entry.text(key::name),
          .lv = entry.integer(key::lv),
          .hon = entry.integer(key::hon),
          .rank = entry.integer(key::rank),
          .status = entry.integer(key::status),
          .wincnt = entry.integer(key::winCnt),
          .totalcnt = entry.integer(key::totalCnt),
          .titleid = entry.integer(key::titleId),
          .maxhon = entry.integer(key::maxHon),
          .slogan = entry.text(key::slogan)};
}

ArenaTitle NetPort::readArenaTitle(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .name = entry.text(key::name),
          .hon = entry.integer(key::hon),
          .hp = entry.integer(key::hp),
          .hit = entry.integer(key::hit),
          .exp = entry.integer(key::exp),
          .gold = entry.integer(key::gold)};
}

ArenaNewRankBoxInfo NetPort::readArenaRankBox(const Reply& entry) {
  // Both ends belong to the range: with rank1 4 and rank2 10, one box covers seven ranks.
  return {.rank1 = entry.integer(key::rank1),
          .rank2 = entry.integer(key::rank2),
          .boxid = entry.integer(key::boxId),
          .nid = entry.integer(key::nid),
          .icon = entry.integer(key::icon)};
}

ArenaNewHonourBox NetPort::readArenaHonourBox(const Reply& entry) {
  return {.hon = entry.integer(key::hon),
          .boxid = entry.integer(key::boxId),
          .nid = entry.integer(key::nid),
          .icon = entry.integer(key::icon),
          .rec = entry.flag(key::rec)};
}

ArenaNewBattleRecord NetPort::readArenaBattleRecord(const Reply& entry) {
  // The record id matters beyond this list: revenges and messages are requested by it, and
  // recordMessages is keyed by it. The count of revenges tried selects the price: with
  // revengeCosts of 10, 20 and 30, a revcnt of 1 means 20.
  return {.recid = entry.integer(key::recId),
          .type = entry.integer(key::type),
          .name = entry.text(key::name),
          .win = entry.flag(key::win),
          .hon = entry.integer(key::hon),
          .time = entry.integer(key::time),
          .msg = entry.flag(key::msg),
          .revenge = entry.flag(key::revenge),
          .revenged = entry.flag(key::revenged),
          .revcnt = entry.integer(key::revCnt),
          .ft = entry.integer(key::ft),
          .fn = entry.text(key::fn)};
}

ArenaNewBuff NetPort::readArenaBuff(const Reply& entry) {
  // The entry is not asked about isNew, which therefore starts as false; whoever needs the mark
  // has to set it after reading.
  return {.type = entry.integer(key::type), .cnt = entry.integer(key::cnt)};
}

ArenaNewRank NetPort::readArenaRank(const Reply& entry) {
  return {.rank = entry.integer(key::rank),
          .icon = entry.integer(key::icon),
          .name = entry.text(key::name),
          .lv = entry.integer(key::lv),
          .hon = entry.integer(key::hon)};
}
