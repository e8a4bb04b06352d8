/*
 * Stores soul replies in `model().soul`, then fires the events that make the screens redraw. Small
 * update functions each write one part of that state, and the handlers combine them, so a reply
 * carrying several parts is stored whole before anything is announced. Two builders tie commands
 * to handlers, along with the messages and events for refusals. Some functions fire nothing
 * themselves and rely on their row for it, so a function and its row have to be changed together.
 */
#include "handlers/soul_replies.h"

#include <algorithm>
#include <vector>

#include "app/global_event.h"
#include "client/client.h"
#include "client/soul/soul.h"
#include "client/soul/soul_parsers.h"
#include "core/checked.h"
#include "core/constants/commands/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/inventory.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/growth.h"
#include "core/event_bus.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"
#include "widgets/rewards.h"

namespace NetPort {
namespace {

void updateSoulStorage(const Reply& reply) { model().soul.soulStorage = reply.list(key::list, getUserSoulFromObj); }

void updateSoulEquiped(const Reply& reply) {
  model().soul.soulsEquipped = reply.list(key::equiped, getUserSoulFromObj);
}

// The bag is put in order of position here, whatever order the reply used. The sort is stable, so
// souls with equal positions keep their order from the reply.
void updateSoulBag(const Reply& reply) {
  model().soul.soulBag = reply.list(key::bag, getUserSoulFromObj);
  std::ranges::stable_sort(model().soul.soulBag, {}, &UserSoul::pos);
}

SoulExchangeInfo readOffer(const Reply& offer) {
  return {.type = offer.integer(key::type),
          .att = offer.integer(key::att),
          .val = offer.integer(key::val),
          .num = offer.integer(key::num)};
}

void updateSoulExchangeInfoList(const Reply& reply) {
  model().soul.soulExchangeList = reply.list(key::list, readOffer);
}

// Exploring

void updateExploreInfo(const Reply& reply) {
  SoulState& souls = model().soul;
  const Reply info = reply.object(key::info);
  // The history gets a copy of the whole running state, not just what this reply changed. A field
  // the reply leaves out therefore appears in the new entry with its earlier value, which is why
  // both updates come before the push.
  info.update(key::step, souls.exploreInfo.step);
  info.update(key::summon, souls.exploreInfo.summon);
  souls.exploreHistory.push_back(souls.exploreInfo);
}

/// Takes one step of the exploration, and answers the position of the soul found there.
int storeFind(const Reply& find) {
  updateExploreInfo(find);
  const Reply soul = find.object(key::soul);
  // A step may find nothing. It still counts in the history, but no soul is added to the storage.
  if (soul) model().soul.addOneSoul(SoulList::Storage, getUserSoulFromObj(soul));
  return soul.integer(key::pos);
}

// The storage list replaces the old one outright, unlike a single find, which is added to it. One
// event at the end covers the step, the storage and the parameters.
void dealExploreGetStorage(const Reply& reply) {
  updateExploreInfo(reply);
  updateSoulStorage(reply);
  updateExploreParams(reply.object(key::params));
  fire(event::refreshExpStorage);
}

void dealExploreDoOnce(const Reply& reply) { fire(event::creatSoulAdd, storeFind(reply)); }

/// The screen asks again until it is told to stop, so a reply that does not say so stops it too.
void dealExploreDoAll(const Reply& reply) {
  dealExploreDoOnce(reply);
  fire(event::exploreContinue, reply.flag(key::stop, true));
}

// Handles a run of many steps in one reply. The history is cleared first, so it ends up holding
// this run alone: three finds leave three entries. The storage is not cleared, and the souls found
// are added to what it already holds. A successful reply without finds is treated as a lack of
// money.
void delaExploreRepeat(const Reply& reply) {
  model().soul.exploreHistory.clear();
  const std::vector<Reply> finds = reply.objects(key::souls);
  for (const Reply& find : finds) storeFind(find);
  if (finds.empty()) {
    fire(event::expRepeatFail);
    GlobalEvent::handleNotEnoughMoney();
  } else {
    fire(event::refreshExpRepeat);
  }
}

// The list is the complete storage after crafting, so the old souls go first; otherwise those used
// up would stay beside the new ones. The history is left alone.
void dealExploreRepeatCraft(const Reply& reply) {
  SoulState& souls = model().soul;
  souls.soulStorage.clear();
  for (const Reply& soul : reply.objects(key::list)) souls.addOneSoul(SoulList::Storage, getUserSoulFromObj(soul));
  souls.repeatGold = reply.integer(key::gold);
  fire(event::refreshExpRepeatCraft);
}

// Clearing the storage

void dealExplorePick(const Reply& reply) {
  const int pos = reply.integer(key::pos);
  model().soul.removeOneSoul(SoulList::Storage, pos);
  fire(event::creatSoulDel, pos);
}

void showGoldEarned(const Reply& reply) { Utility::showGetItem(RewardType::Gold, reply.integer(key::gold)); }

/// A refusal, too, may have picked as many as the bag could hold.
void dealExplorePickAll(const Reply& reply) {
  // Without a list there is nothing to replace the storage with, so it stays as it is and no
  // redraw is asked for.
  if (!reply.has(key::list)) return;
  updateSoulStorage(reply);
  fire(event::refreshExpStorage);
}

// The bag and the worn souls

void updateBagAndWorn(const Reply& reply) {
  updateSoulEquiped(reply);
  updateSoulBag(reply);
}

void announceBagAndWorn() {
  fire(event::refreshSoulBag);
  fire(event::refreshSoulBody);
}

void dealExploreGetBag(const Reply& reply) {
  model().soul.soulPatchCount = reply.integer(key::frag);
  updateBagAndWorn(reply);
  announceBagAndWorn();
}

void dealExploreGetPara(const Reply& reply) {
  model().soul.exploreParam = reply.integer(key::init);
  model().soul.exploreDiamondPrice = reply.integer(key::dia);
}

// Looks for the reply's position in one list and sets the lock there. False means that the list
// has no such soul, which lets the caller try the next one.
bool updateLockIn(std::vector<UserSoul>& souls, const Reply& reply) {
  UserSoul* soul = findBy(souls, &UserSoul::pos, reply.integer(key::pos));
  if (soul) soul->lock = reply.flag(key::lock);
  return soul != nullptr;
}

// The reply gives a position but not the list it belongs to, so the bag, the worn souls and the
// storage are tried in turn. The first match ends the search and only its view is redrawn: if
// position 7 is missing from the bag but worn, only `refreshSoulBody` fires. A position found
// nowhere changes nothing.
void dealExploreLock(const Reply& reply) {
  SoulState& souls = model().soul;
  if (updateLockIn(souls.soulBag, reply)) {
    fire(event::refreshSoulBag);
  } else if (updateLockIn(souls.soulsEquipped, reply)) {
    fire(event::refreshSoulBody);
  } else if (updateLockIn(souls.soulStorage, reply)) {
    fire(event::refreshExpStorage);
  }
}

void dealExploreSort(const Reply& reply) {
  if (!reply.has(key::bag)) return;
  updateSoulBag(reply);
  fire(event::refreshSoulBag);
}

// Takes the new bag the way sorting does, and shows the message even if the reply has no bag.
void dealExploreCraftAll(const Reply& reply) {
  dealExploreSort(reply);
  Utility::showInfoWithKey("info_4");
}

// An exchange changes the offers, the bag and the patch count, so all three are stored before
// either event fires.
void dealExploreExchange(const Reply& reply) {
  updateSoulExchangeInfoList(reply);
  updateSoulBag(reply);
  model().soul.soulPatchCount = reply.integer(key::frag);
  fire(event::exchange);
  fire(event::refreshSoulBag);
}

void addStorageRows(ReplyTable& table) {
  table.add(cmd::expGetStorage, dealExploreGetStorage);
  table.add(cmd::expSummon, updateExploreInfo)
      .fires(event::refreshExpStorage)
      .informs({{11, "explore_summon_invalid"}});
  table.add(cmd::expDoOnce, dealExploreDoOnce).informs({{8, "explore_full"}});
  // Any refusal ends the run; a full storage says why.
  table.add(cmd::expDoAll, dealExploreDoAll).informs({{8, "info_3"}}).firesOnFailure(event::exploreContinue, true);
  table.add(cmd::expRepeat, delaExploreRepeat).informs({{8, "explore_full"}}).firesOnFailure(event::expRepeatFail);
  table.add(cmd::expRepeatCraft, dealExploreRepeatCraft).firesOnFailure(event::expRepeatFail);

  table.add(cmd::expPick, dealExplorePick).informs({{8, "explore_storage_full"}, {11, "explore_pick_gold"}});
  table.add(cmd::expSell, dealExplorePick).then(showGoldEarned).informs({{11, "explore_sell_sold"}});
  // Registered with `before` rather than as the handler, because the list has to be stored on a
  // refusal as well.
  table.add(cmd::expPickAll).before(dealExplorePickAll).informs({{8, "explore_storage_full"}});
  table.add(cmd::expSellAll, updateSoulStorage)
      .fires(event::refreshExpStorage)
      .then(showGoldEarned)
      .informs({{10, "explore_sell_empty"}});
}

void addSoulBagRows(ReplyTable& table) {
  table.add(cmd::expGetBag, dealExploreGetBag);
  table.add(cmd::expGetPara, dealExploreGetPara);
  table.add(cmd::expAddBag).fires(event::refreshSoulBag);
  table.add(cmd::expLock, dealExploreLock);
  table.add(cmd::expSort, dealExploreSort);
  table.add(cmd::expCraft, updateSoulBag).fires(event::refreshSoulBag).warns({{8, "soul_full_level"}});
  table.add(cmd::expCraftAll, dealExploreCraftAll);
  // The bag and the worn souls are announced whatever the answer, so a refused soul is drawn back
  // in its place.
  table.add(cmd::expEquip, updateBagAndWorn).warns({{26, "soul_equip_fail"}}).always(announceBagAndWorn);
  // A refusal draws the worn soul again, which the screen lifted when it asked.
  table.add(cmd::expUnequip, updateBagAndWorn)
      .then(announceBagAndWorn)
      .warns({{26, "soul_equip_fail"}})
      .firesOnFailure(event::refreshSoulBody);
  table.add(cmd::expExchangeInfo, updateSoulExchangeInfoList).fires(event::exchange);
  table.add(cmd::expExchange, dealExploreExchange).informs({{8, "explore_storage_full"}});
}

}  // namespace
}  // namespace NetPort

void addSoulReplies(ReplyTable& table) {
  NetPort::addStorageRows(table);
  NetPort::addSoulBagRows(table);
}
