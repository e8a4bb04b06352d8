/*
 * Keeps the stored activities in step with the replies about them. Init replies append a
 * description, info replies merge a list of details into it, and claim replies merge a single
 * detail; a Merge value chosen per command says which fields may be overwritten. Betting
 * activities take a separate path, because their figures lie in mammon and not in details. Claims
 * also touch myClaim: a success marks it granted before the refresh event, and a failure drops it.
 * The handlers are built with their settings bound in and are registered at the end.
 */
#include "handlers/activity_replies.h"

#include <unordered_map>
#include <vector>

#include "client/activity/activity.h"
#include "client/client.h"
#include "client/items/item_parsers.h"
#include "client/player/player_queries.h"
#include "core/checked.h"
#include "core/config/growth.h"
#include "core/constants/commands/activities.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

constexpr int dailyStarsType = 106;

/// Which fields of a stored detail a reply brings up to date.
struct Merge {
  bool rec = false;
  bool cnt = false;
  // Brings over the bagqty of the items whose ids match, and no other field of them.
  bool bagCounts = false;
  /// How far a shared price has dropped.
  bool price = false;
};

// Serves both full descriptions and partial updates. For an update the result is only a carrier,
// from which mergeInto takes the fields that its Merge names.
ActivityDetail getActivityDetailFromObj(const Reply& entry) {
  return {.detid = entry.integer(key::detId),
          .iapid = entry.integer(key::iapId),
          .money = entry.integer(key::money),
          .currency = entry.integer(key::currency),
          .cnt = entry.integer(key::cnt),
          .max = entry.integer(key::max),
          .rec = entry.flag(key::rec),
          .need = entry.integer(key::need),
          .cur = entry.integer(key::cur),
          .nextpeo1 = entry.integer(key::nextPeo1),
          .nextpeo2 = entry.integer(key::nextPeo2),
          .nextpri = entry.integer(key::nextPri),
          .items = entry.list(key::items, NetPort::getActivityItemFromObj)};
}

ActivityBaseInfo getActivityInfoFromObj(const Reply& reply, int type) {
  return {.id = reply.integer(key::id),
          .type = type,
          .time = reply.integer(key::time),
          .desc = reply.text(key::desc),
          .details = reply.list(key::det, getActivityDetailFromObj)};
}

// Shared by the first reading of a betting activity and by later updates of the stored one, so
// both treat the same set of fields.
void updateActivity2Info(const Reply& reply, ActivityBaseInfo& activity) {
  reply.update(key::time, activity.time);
  reply.update(key::desc, activity.desc);
  reply.update(key::up, activity.mammon.up);
  reply.update(key::bet, activity.mammon.bet);
  reply.update(key::cnt, activity.mammon.cnt);
  reply.update(key::dia, activity.mammon.dia);
}

ActivityBaseInfo getActivity2InfoFromObj(const Reply& reply) {
  ActivityBaseInfo activity{.id = reply.integer(key::id), .type = ActivityBaseInfo::mammonType};
  updateActivity2Info(reply, activity);
  return activity;
}

// Matches by id and leaves the stored list's length and order alone. With stored ids 3 and 5 and
// fresh ids 5 and 9, only the bagqty of 5 changes and 9 is skipped.
void updateActivityItemList(std::vector<ActivityItem>& stored, const std::vector<ActivityItem>& fresh) {
  for (const ActivityItem& item : fresh) {
    if (ActivityItem* match = findBy(stored, &ActivityItem::id, item.id)) match->bagqty = item.bagqty;
  }
}

// Fields that merge does not name keep their stored values, whatever fresh holds. With {.cnt =
// true} a fresh cnt of 4 is taken over, while rec stays as it was.
void mergeInto(ActivityDetail& stored, const ActivityDetail& fresh, Merge merge) {
  if (merge.rec) stored.rec = fresh.rec;
  if (merge.cnt) stored.cnt = fresh.cnt;
  if (merge.bagCounts) updateActivityItemList(stored.items, fresh.items);
  if (merge.price) {
    stored.cur = fresh.cur;
    stored.nextpeo1 = fresh.nextpeo1;
    stored.nextpeo2 = fresh.nextpeo2;
    stored.nextpri = fresh.nextpri;
  }
}

/// Answers the stored detail that the entry is about; null when the activity has none of its id.
ActivityDetail* mergeDetail(ActivityBaseInfo& activity, const Reply& entry, Merge merge) {
  const ActivityDetail fresh = getActivityDetailFromObj(entry);
  ActivityDetail* stored = findBy(activity.details, &ActivityDetail::detid, fresh.detid);
  if (stored) mergeInto(*stored, fresh, merge);
  return stored;
}

/// Every entry of a list into the stored detail of its id, each looked up once: an activity may hold thousands.
void mergeDetails(ActivityBaseInfo& activity, const std::vector<Reply>& entries, Merge merge) {
  // The map points into activity.details, so that vector must not grow, shrink or be reordered
  // while the map is in use. mergeInto is fine here because it changes only the contents of a
  // detail.
  std::unordered_map<int, ActivityDetail*> byId;
  byId.reserve(activity.details.size());
  // The first of an id, as a single look-up finds it.
  for (ActivityDetail& detail : activity.details) byId.emplace(detail.detid, &detail);
  for (const Reply& entry : entries) {
    const ActivityDetail fresh = getActivityDetailFromObj(entry);
    // An entry whose detid is not stored is passed over; nothing is added for it.
    if (const auto stored = byId.find(fresh.detid); stored != byId.end()) mergeInto(*stored->second, fresh, merge);
  }
}

// Looks at the id alone, whereas updateBet also demands the betting type. The result is null when
// no description with that id is stored. It points into the stored vector, so do not keep it past
// a point where descriptions may be added.
ActivityBaseInfo* activityOf(const Reply& reply) {
  return findBy(model().activity.activityBaseInfos, &ActivityBaseInfo::id, reply.integer(key::id));
}

/// False when no betting activity has the reply's id.
bool updateBet(const Reply& reply) {
  for (ActivityBaseInfo& activity : model().activity.activityBaseInfos) {
    if (activity.id != reply.integer(key::id) || activity.type != ActivityBaseInfo::mammonType) continue;
    updateActivity2Info(reply, activity);
    return true;
  }
  return false;
}

void dealActivityGetList(const Reply& reply) {
  for (const Reply& entry : reply.objects(key::acts)) {
    const int type = entry.integer(key::type);
    // Below g_star_iReqLevel this type is left out of the list altogether, while the entries after
    // it are still read.
    if (type == dailyStarsType && Utility::getCurLevel() < g_star_iReqLevel) continue;
    model().activity.activities.push_back(
        {.id = entry.integer(key::id), .type = type, .name = entry.text(key::name), .icon = entry.integer(key::icon)});
  }
  fire(event::refreshActivityList);
}

/// The screen asks for a description only while it holds none, so this just appends.
ReplyHandler dealActivityInit(int type) {
  // The type is bound when the row is added, because each init command stands for one type. It
  // decides which reader is used and is stored with the description.
  return [type](const Reply& reply) {
    const bool isBet = type == ActivityBaseInfo::mammonType;
    model().activity.activityBaseInfos.push_back(isBet ? getActivity2InfoFromObj(reply)
                                                       : getActivityInfoFromObj(reply, type));
    fire(event::initActivityContent);
  };
}

// Builds the handler for replies that carry a list of details under key::det. When the activity is
// not stored, nothing is changed and no event is fired. thenFire lets a claim reuse the same merge
// but announce a refresh in place of an init.
ReplyHandler dealActivityGetInfo(Merge merge, Event<> thenFire = event::initActivityContent) {
  return [=](const Reply& reply) {
    ActivityBaseInfo* activity = activityOf(reply);
    if (!activity) return;
    reply.update(key::time, activity->time);
    mergeDetails(*activity, reply.objects(key::det), merge);
    fire(thenFire);
  };
}

/// The answer to the player's own claim in the activity: its line plays the reward on the refresh that follows.
void grantClaim(const Reply& reply) {
  std::optional<ActivityClaim>& claim = model().activity.myClaim;
  if (claim && claim->activityId == reply.integer(key::id)) claim->granted = true;
}

void dropClaim() { model().activity.myClaim.reset(); }

ReplyHandler dealActivityReceive(Merge merge) {
  return [=](const Reply& reply) {
    // Comes before the look-up and the event. The claim is thus marked even when no description is
    // stored, and a refresh already finds it granted.
    grantClaim(reply);
    ActivityBaseInfo* activity = activityOf(reply);
    if (!activity) return;
    // Here the reply itself is the detail entry, with its detId at the top level, unlike the info
    // replies with their list.
    mergeDetail(*activity, reply, merge);
    fire(event::refreshActivityContent);
  };
}

void dealActivityGetInfo2(const Reply& reply) {
  if (updateBet(reply)) fire(event::initActivityContent);
}

void dealActivityReceive2(const Reply& reply) {
  // A reply that reaches this handler can still end as a failure: if no betting activity has its
  // id, the fail event and the warning follow, as they do for a refused bet.
  if (updateBet(reply)) return fire(event::refreshActivityContent);
  fire(event::activitiReceiveFail);
  Utility::showWarningWithKey("bet_fail");
}

/// A command of the activities whose replies reach everybody who has them open.
struct SharedAction {
  // Compared with myGetType, to tell the player's own request of this kind from another.
  ActivityRequest request;
  Merge merge;
  /// Each player may do it once.
  bool usesUpTurn;
  // A view and not a copy, so the text must outlive the handler. The rows below pass string
  // literals, which do.
  std::string_view noteKey;

  // All three conditions must hold: the reply is flagged as the player's own, a request is
  // pending, and it was for this action. A flagged reply to a Drop request does not count for the
  // Reserve action.
  bool answersMe(const Reply& reply) const {
    const ActivityState& state = model().activity;
    return reply.flag(key::me) && state.isMyGet && state.myGetType == request;
  }

  void operator()(const Reply& reply) const {
    if (answersMe(reply)) grantClaim(reply);
    if (ActivityBaseInfo* activity = activityOf(reply)) {
      // Without a detId no detail is touched, but the screen is still refreshed as long as the
      // activity is stored.
      ActivityDetail* detail = reply.has(key::detId) ? mergeDetail(*activity, reply, merge) : nullptr;
      // Other players' replies pass through here too, so the turn is used up only when the reply
      // answers this player. The merges of the two actions with usesUpTurn leave rec alone, which
      // makes this the one place where they change it.
      if (detail && usesUpTurn && answersMe(reply)) detail->rec = false;
      fire(event::refreshActivityContent);
    }
    if (!answersMe(reply)) return;
    Utility::showInfoWithKey(noteKey);
    // Stays behind the last use of answersMe, which depends on the record of the pending request.
    forgetMyActivityRequest();
  }
};

// The handler keeps only a view of the key, so pass text that lives as long as the table, such as
// a literal.
ReplyHandler showing(std::string_view noteKey) {
  return [noteKey] { Utility::showInfoWithKey(noteKey); };
}

// Gives a row the warnings for codes 10 and 11 and returns it, so that callers can chain further
// codes and steps onto it.
ReplyRoute& addRow(ReplyTable& table, std::string_view command, ReplyHandler handler) {
  return table.add(command, std::move(handler)).warns({{10, "activity_not_data"}, {11, "activity_not_open"}});
}

/// A refused claim plays nothing, whatever refreshes its line later.
ReplyRoute& addClaim(ReplyTable& table, std::string_view command, ReplyHandler handler) {
  return addRow(table, command, std::move(handler)).warns({{8, "use_fullbag"}}).afterFailure(dropClaim);
}

void addDescriptions(ReplyTable& table) {
  const std::pair<std::string_view, int> types[] = {{cmd::actInit1, 1},   {cmd::actInit2, 2},   {cmd::actInit3, 3},
                                                    {cmd::actInit4, 4},   {cmd::actInit5, 5},   {cmd::actInit6, 6},
                                                    {cmd::actInit7, 7},   {cmd::actInit8, 8},   {cmd::actInit10, 10},
                                                    {cmd::actInit11, 11}, {cmd::actInit12, 12}, {cmd::actInit13, 13}};
  for (const auto& [command, type] : types) addRow(table, command, dealActivityInit(type));

  // States how much of a detail each command may overwrite. An empty Merge, as for actGetInfo3 and
  // actGetInfo8, changes no detail: the handler then only updates the time and fires its event.
  const std::pair<std::string_view, Merge> updates[] = {
      {cmd::actGetInfo1, {.rec = true}},
      {cmd::actGetInfo3, {}},
      {cmd::actGetInfo4, {.rec = true, .bagCounts = true}},
      {cmd::actGetInfo5, {.rec = true}},
      {cmd::actGetInfo6, {.rec = true, .bagCounts = true}},
      {cmd::actGetInfo7, {.rec = true, .bagCounts = true}},
      {cmd::actGetInfo8, {}},
      {cmd::actGetInfo10, {.rec = true}},
      {cmd::actGetInfo11, {.cnt = true, .price = true}},
      {cmd::actGetInfo12, {.cnt = true}},
      {cmd::actGetInfo13, {.cnt = true}},
  };
  for (const auto& [command, merge] : updates) addRow(table, command, dealActivityGetInfo(merge));
  // Has a handler of its own because a bet has no details to merge; updateBet refreshes the mammon
  // fields.
  addRow(table, cmd::actGetInfo2, dealActivityGetInfo2);
}

void addClaims(ReplyTable& table) {
  const ReplyHandler reward = dealActivityReceive({.rec = true, .cnt = true});
  for (const auto command : {cmd::actRec1, cmd::actRec5, cmd::actRec6, cmd::actRec7, cmd::actRec10}) {
    addClaim(table, command, reward).then(showing("get_ok"));
  }
  addClaim(table, cmd::actRec8, reward).then(showing("get_ok")).warns({{27, "vip_level"}});
  addClaim(table, cmd::actRec3, dealActivityReceive({.cnt = true})).then(showing("buy_ok"));
  // dealActivityGetInfo does not mark the claim, so grantClaim runs first as a step of its own. In
  // the other order the refresh event would go out with the claim not yet granted.
  addClaim(table, cmd::actRec4, grantClaim)
      .then(dealActivityGetInfo({.rec = true, .cnt = true, .bagCounts = true}, event::refreshActivityContent))
      .then(showing("exchange_ok"));
  // Built with addRow and not addClaim, so a refused bet leaves myClaim as it is.
  addRow(table, cmd::actRec2, dealActivityReceive2)
      .otherwise([] { Utility::showWarningWithKey("bet_fail"); })
      .firesOnFailure(event::activitiReceiveFail);
}

void addSharedActivities(ReplyTable& table) {
  const std::pair<std::string_view, SharedAction> purchases[] = {
      {cmd::actRec11, {ActivityRequest::ReceiveDrop, {.cnt = true}, false, "get_ok"}},
      {cmd::actRec12, {ActivityRequest::Reserve, {.cnt = true}, true, "reserve_ok"}},
      {cmd::actRec13, {ActivityRequest::PanicBuy, {.cnt = true}, false, "get_ok"}},
  };
  // The whole SharedAction is the handler: each row gets its own copy, with the merge, the turn
  // rule and the note that belong to the command.
  for (const auto& [command, action] : purchases) {
    addClaim(table, command, action).warns({{12, "buy_fail"}}).firesOnFailure(event::fail);
  }
  addRow(table, cmd::actDrop11, SharedAction{ActivityRequest::Drop, {.price = true}, true, "drop_ok"})
      .firesOnFailure(event::fail);
  for (const auto command : {cmd::actExit11, cmd::actExit12, cmd::actExit13}) table.add(command).readsNoCode();
}

}  // namespace

void addActivityReplies(ReplyTable& table) {
  // dealActivityGetList only appends, so the list is emptied ahead of it. Without this a second
  // reply would leave the activities of the first in the list as well.
  table.add(cmd::actGetList, dealActivityGetList).before([] { model().activity.activities.clear(); });
  addDescriptions(table);
  addClaims(table);
  addSharedActivities(table);
}
