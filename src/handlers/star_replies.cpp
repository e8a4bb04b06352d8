/*
 * Keeps star signs, star groups and achievements in `model().star` up to date. The first reply
 * fills the signs and groups, and later ones change the records they name, so an addition relies
 * on the lists that the first reply left. Achievements work the same way: one reply brings the
 * list, and others update its progress or collect a reward by place in it. Marks on the stars of a
 * group separate those already known from those that have just arrived.
 */
#include "handlers/star_replies.h"

#include <string_view>
#include <vector>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/star/star.h"
#include "client/star/star_parsers.h"
#include "core/checked.h"
#include "core/constants/commands/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "widgets/rewards.h"

namespace NetPort {
namespace {

/// Marks an element that stands for nothing.
constexpr int blank = -1;

StarInfo readSign(const Reply& object) {
  StarInfo sign;
  updateStarInfo(sign, object);
  return sign;
}

StarPropsStarInfo readGroupStar(const Reply& star) {
  return {.type = star.integer(key::type), .lv = star.integer(key::lv), .arrive = star.flag(key::arrive)};
}

StarPropsAttAdd readGroupBonus(const Reply& bonus) {
  return {.attr = bonus.integer(key::attr), .val1 = bonus.integer(key::val1), .val2 = bonus.integer(key::val2)};
}

// Shared by the first read and by later changes. A list in the reply replaces the old one as a
// whole, marks included, so callers have to set the marks afterwards.
void updateStarPropsInfo(StarPropsInfo& group, const Reply& object) {
  object.update(key::prop, group.prop);
  object.update(key::idx, group.idx);
  object.update(key::stars, group.stars, readGroupStar);
  object.update(key::attrs, group.attrs, readGroupBonus);
}

StarPropsInfo readGroup(const Reply& object) {
  StarPropsInfo group;
  updateStarPropsInfo(group, object);
  // Stars that had arrived before the first load count as known, so opening the screen does not
  // present them as new.
  for (StarPropsStarInfo& star : group.stars) {
    if (star.arrive) star.mark = StarMark::Known;
  }
  return group;
}

void dealStarInit(const Reply& reply) {
  model().star.stars = reply.list(key::stars, readSign);
  model().star.props = reply.list(key::props, readGroup);
  fire(event::refreshStarInfo);
}

/// The marks carry over, so that the screen celebrates only the stars that have just arrived.
void advanceGroup(StarPropsInfo& group, const Reply& object) {
  // The copy is needed because the update may replace the list, and the old marks with it. Stars
  // are matched by type, not by place, so the order may change. A star that was `NotArrived` and
  // now has `arrive` set becomes `JustArrived`, while one marked `Known` stays `Known`.
  const std::vector<StarPropsStarInfo> before = group.stars;
  updateStarPropsInfo(group, object);
  for (StarPropsStarInfo& star : group.stars) {
    if (const auto* old = findBy(before, &StarPropsStarInfo::type, star.type)) star.mark = old->mark;
    if (star.arrive && star.mark == StarMark::NotArrived) star.mark = StarMark::JustArrived;
  }
}

/// The record that the element names under `idKey`.
template <class Record>
Record* namedBy(const Reply& element, std::string_view idKey, std::vector<Record>& list, int Record::*field) {
  // An element without an id reads as -1 and gives null, just as an id that matches no record
  // does. Callers skip both.
  const int id = element.integer(idKey, blank);
  return id == blank ? nullptr : findBy(list, field, id);
}

// Only signs and groups already in the model are changed; an unknown one is not added. The success
// flag goes out with the event, since an accepted reply can still report a failed attempt.
void dealStarAdd(const Reply& reply) {
  StarState& sky = model().star;
  for (const Reply& element : reply.objects(key::stars)) {
    if (auto* sign = namedBy(element, key::type, sky.stars, &StarInfo::type)) updateStarInfo(*sign, element);
  }
  for (const Reply& element : reply.objects(key::props)) {
    if (auto* group = namedBy(element, key::prop, sky.props, &StarPropsInfo::prop)) advanceGroup(*group, element);
  }
  fire(event::fireStar, reply.flag(key::succ));
}

StarAchieve readAchieve(const Reply& object) {
  StarAchieve achieve;
  updateStarAchieve(achieve, object);
  return achieve;
}

void dealStarInitRec(const Reply& reply) {
  reply.update(key::dust, model().star.dust);
  reply.update(key::hp, model().star.achieves, readAchieve);
  model().star.isOpenStarAchieve = false;
  fire(event::refreshStarInitRec);
}

void dealStarGetHp(const Reply& reply) {
  const ReplyArray progress = reply.array(key::hp);
  int index = 0;
  // Progress is matched by place: element 0 belongs to the first achievement, element 1 to the
  // second. The list must therefore keep the order in which `dealStarInitRec` stored it.
  for (StarAchieve& achieve : model().star.achieves) updateStarAchieve(achieve, progress.object(index++));
  fire(event::refreshStarInitRec);
}

void dealStarRecdust(const Reply& reply) {
  constexpr int rewardWaits = 1;
  StarState& sky = model().star;
  const int index = reply.integer(key::idx, blank);
  StarAchieve* achieve = findAt(sky.achieves, index);
  // A missing or unknown index ends here, before any state, event or reward display is touched.
  if (!achieve) return;
  achieve->rec = reply.integer(key::rec, blank);
  // The flag is dropped only when no achievement has `rec` equal to 1. This has to follow the
  // assignment above, or the reward just collected would still count as waiting. With `rec` values
  // 1 and 2, collecting the first clears the flag once its value is no longer 1.
  if (!findBy(sky.achieves, &StarAchieve::rec, rewardWaits)) model().systemBuff.recdust = false;
  fire(event::refreshStarRecDust, index);
  Utility::showGetItem(starOfGrade(reply.integer(key::prop, blank)), sky.dust);
}

}  // namespace
}  // namespace NetPort

void addStarReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::starInit, dealStarInit);
  table.add(cmd::starAdd, dealStarAdd).warns({{27, "no_star"}, {8, "cant_fire2"}});
  table.add(cmd::starInitRec, dealStarInitRec).silent();
  table.add(cmd::starGetHp, dealStarGetHp).silent();
  table.add(cmd::starRecDust, dealStarRecdust).silent();
}
