#include "client/tour/bracket_parsers.h"

#include "core/constants/keys.h"

TourBattle NetPort::getTourBattleFromObj(const Reply& match) {
  return {.id1 = match.integer(key::id1),
          .id2 = match.integer(key::id2),
          .icon1 = match.integer(key::icon1),
          .icon2 = match.integer(key::icon2),
          .name1 = match.text(key::name1),
          .name2 = match.text(key::name2),
          .sname1 = match.text(key::sName1),
          .sname2 = match.text(key::sName2),
          .win = match.integer(key::win),
          .time = match.integer(key::time),
          .group = match.integer(key::group),
          .fname = match.text(key::fName)};
}
