/*
 * Copies what the server says about transformations into model().henshin and registers one row per
 * command, some of which fire an event once the handler is done. The list reply supplies the acts;
 * init and create look one up by id and change it in place, so an act that was not listed gets no
 * costs or counts. Init also resets the current icon, its time and the bonuses, while the other
 * replies change just the fields that they carry.
 */
#include "handlers/henshin_replies.h"

#include <utility>

#include "client/client.h"
#include "client/henshin/henshin.h"
#include "core/constants/commands/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"
#include "net/reply_table.h"

namespace NetPort {
namespace {

constexpr int untold = -1;

HenshinActInfo readAct(const Reply& object) {
  HenshinActInfo act;
  object.update(key::id, act.id);
  object.update(key::name, act.name);
  object.update(key::icon, act.icon);
  object.update(key::type, act.type);
  return act;
}

// A missing type or value becomes -1, which keeps "not sent" apart from a real 0.
HenshinCoatAttr readBonus(const Reply& bonus) {
  return {.type = bonus.integer(key::type, untold), .value = bonus.integer(key::value, untold)};
}

void dealHenshinGetlist(const Reply& reply) {
  // An empty list is ignored, so the acts known so far survive a reply that brings none.
  if (auto acts = reply.list(key::acts, readAct); !acts.empty()) model().henshin.acts = std::move(acts);
}

// Costs come in two groups, led by useType and itemId. When the leading key is missing, its whole
// group returns to -1, so no old cost lingers: an act with itemid 7 and needqty 3 has -1 in
// itemid, needqty and userqty after a reply without itemId.
void updateCosts(HenshinActInfo& act, const Reply& reply) {
  if (reply.update(key::useType, act.usetype)) {
    reply.update(key::useValue, act.usevalue);
  } else {
    act.usetype = act.usevalue = untold;
  }
  if (reply.update(key::itemId, act.itemid)) {
    reply.update(key::needQty, act.needqty);
    reply.update(key::userQty, act.userqty);
  } else {
    act.itemid = act.needqty = act.userqty = untold;
  }
}

void dealHenshinInit(const Reply& reply) {
  // The pointer is null when the reply has no id or the id is not among the acts; then only the
  // current state below is updated.
  if (HenshinActInfo* act = reply.has(key::id) ? model().henshin.actOf(reply.integer(key::id)) : nullptr) {
    reply.update(key::desc, act->desc);
    updateCosts(*act, reply);
  }
  HenshinInfo& current = model().henshin;
  reply.update(key::id, current.id);
  reply.update(key::time, current.time);
  // Unlike id and time, these two fall back to -1 when not sent instead of keeping their last
  // value.
  current.icon = reply.integer(key::icon, untold);
  current.icontime = reply.integer(key::iconTime, untold);
  current.attrs = reply.list(key::attr, readBonus);
}

void dealHenshinGetinfo(const Reply& reply) {
  HenshinInfo& current = model().henshin;
  reply.update(key::id, current.id);
  reply.update(key::time, current.time);
  reply.update(key::iconTime, current.icontime);
}

void dealHenshinGetAttr(const Reply& reply) { reply.update(key::attr, model().henshin.attrs, readBonus); }

void dealHenshinCreate(const Reply& reply) {
  HenshinInfo& current = model().henshin;
  reply.update(key::id, current.id);
  reply.update(key::icon, current.icon);
  reply.update(key::iconTime, current.icontime);
  // Relies on current.id having been updated above, so the count goes to the act that this reply
  // names.
  if (HenshinActInfo* act = current.actOf(current.id)) reply.update(key::userQty, act->userqty);
  dealHenshinGetAttr(reply);
}

}  // namespace
}  // namespace NetPort

void addHenshinReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::phanGetList, dealHenshinGetlist).fires(event::phanGetList);
  table.add(cmd::phanInit, dealHenshinInit).fires(event::phanInit);
  table.add(cmd::phanGetInfo, dealHenshinGetinfo).fires(event::phanGetInfo);
  table.add(cmd::phanCreate, dealHenshinCreate)
      .fires(event::phanCreate)
      .warns({{11, "activity_not_open"}, {13, "no_enough_prop"}, {27, "no_enough_prop"}});
  table.add(cmd::phanCancel).fires(event::phanCancel);
  table.add(cmd::phanAttr, dealHenshinGetAttr);
  table.add(cmd::phanGetAttr, dealHenshinGetAttr);
}
