/*
 * Writes league replies straight into the model's league state. Most fields go through update,
 * which leaves the stored value alone when its key is missing, so a partial reply changes just
 * what it carries.
 */
#include "client/league/league_parsers.h"

#include "client/client.h"
#include "client/league/league.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/social.h"

void NetPort::updateLeague(const Reply& info) {
  League& league = model().league.league;
  info.update(key::id, league.id);
  info.update(key::name, league.name);
  info.update(key::intro, league.intro);
  info.update(key::notice, league.notice);
  info.update(key::mName, league.mname);
  info.update(key::rank, league.rank);
  info.update(key::lv, league.lv);
  info.update(key::exp, league.exp);
  info.update(key::cur, league.cur);
  info.update(key::max, league.max);
  info.update(key::weekScore, league.weekscore);
}

void NetPort::updateLeagueInfo(const Reply& info) {
  // This and updateLeagueExtInfo fill separate fields of the same LeagueInfo, so neither undoes
  // the other, whichever comes first.
  LeagueInfo& mine = model().league.leagueInfo;
  info.update(key::pos, mine.pos);
  info.update(key::tech, mine.tech);
  info.update(key::embattle, mine.embattle);
}

void NetPort::updateLeagueExtInfo(const Reply& info) {
  LeagueInfo& mine = model().league.leagueInfo;
  info.update(key::drink, mine.drink);
  info.update(key::drum, mine.drum);
  info.update(key::lottery, mine.lottery);
  info.update(key::refine, mine.refine);
  // Unlike the four above, these two are assigned outright: a reply without the key resets them to
  // false.
  mine.train = info.flag(key::train);
  mine.reveal = info.flag(key::reveal);
}

void NetPort::updateLeagueSpringInfo(const Reply& info) {
  LeagueSpringInfo& spring = model().league.leagueSpringInfo;
  info.update(key::uid, spring.uid);
  info.update(key::icon, spring.icon);
  info.update(key::count, spring.count);
  info.update(key::name, spring.name);
}
