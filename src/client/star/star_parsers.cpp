/*
 * Copies replies into star signs and achievements that the caller owns. A sign's progress is not
 * read from the reply but worked out from its levels.
 */
#include "client/star/star_parsers.h"

#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"

namespace {

// With a stage maximum of 10 and a total of 50, level 9 is Growing, level 10 StageComplete, and
// level 50 with both maxima at 50 Complete.
StarProgress progressOf(const StarInfo& star) {
  if (star.lv != star.max) return StarProgress::Growing;
  return star.lv == star.total ? StarProgress::Complete : StarProgress::StageComplete;
}

}  // namespace

void NetPort::updateStarInfo(StarInfo& star, const Reply& info) {
  // Without a reply the sign keeps all its values, its state included.
  if (!info) return;
  info.update(key::type, star.type);
  info.update(key::prop, star.prop);
  info.update(key::stage, star.stage);
  info.update(key::lv, star.lv);
  info.update(key::max, star.max);
  info.update(key::total, star.total);
  info.update(key::attr, star.attr);
  info.update(key::val, star.val);
  info.update(key::nextVal, star.nextval);
  info.update(key::odds, star.odds);
  info.update(key::lose, star.lose);
  info.update(key::dust, star.dust);
  info.update(key::dia, star.dia);
  // Must follow the reads of `lv`, `max` and `total`, which it compares.
  star.state = progressOf(star);
}

void NetPort::updateStarAchieve(StarAchieve& achieve, const Reply& info) {
  info.update(key::val, achieve.val);
  info.update(key::up, achieve.up);
  info.update(key::rec, achieve.rec);
}
