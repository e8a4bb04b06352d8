#pragma once

#include "net/reply_table.h"

// Both kinds of boss room refuse with the same codes.
namespace roomRefusals {

inline void ofSubscribe(ReplyRoute& route) { route.warns({{5, "room_sub_fail"}}); }

inline void ofCreate(ReplyRoute& route) { route.warns({{8, "use_fullbag"}, {9, "room_create_nohp"}}); }

inline void ofJoin(ReplyRoute& route) {
  route.informs({{8, "room_join_full"}, {12, "room_join_noexist"}});
  route.warns({{9, "room_join_nohp"}, {13, "room_join_league"}, {26, "use_fullbag"}});
}

inline void ofFight(ReplyRoute& route) { route.informs({{11, "room_fight_fail"}}); }

}  // namespace roomRefusals
