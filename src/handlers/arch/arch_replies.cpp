/*
 * Handles the replies of the arch, from the entrance through the list of rooms to what happens
 * inside one. The handlers store what they read in model().arch and fire an event for the screens;
 * some also send a follow-up request, whose reply then refreshes another part of the state.
 * Changes of archTime go through setArchTime, so that a rise in the spirit's level is noticed.
 * Registration also calls the functions that add the party and shop rows, and ends with a fallback
 * for the rest of the module.
 */
#include "handlers/arch/arch_replies.h"

#include "client/amulet/amulet_parsers.h"
#include "client/arch/arch.h"
#include "client/arch/arch_requests.h"
#include "client/arch/spirit.h"
#include "client/client.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/commands/modules.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/battle.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "handlers/arch/arch_rows.h"
#include "handlers/fights/fight.h"
#include "net/reply_table.h"

namespace {

ArchRoomListInfo readRoom(const Reply& entry) {
  return {.no = entry.integer(key::no), .type = entry.integer(key::type), .status = entry.integer(key::status)};
}

ArchRoomReward readRoomReward(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .num = entry.integer(key::num),
          .lv = entry.integer(key::lv),
          .par = entry.integer(key::par)};
}

ArchRoomNotice readNotice(const Reply& entry) {
  return {.unm = entry.text(key::unm),
          .type = entry.integer(key::type),
          .id = entry.integer(key::id),
          .qua = entry.integer(key::qua),
          .lv = entry.integer(key::lv)};
}

// Compares the spirit's level before and after archTime is set, so archTime should not be assigned
// directly. A rise from 2 to 4 fires one event, not two; an equal or lower level fires none.
void setArchTime(int oxygenUsed) {
  const int levelBefore = Utility::getArchSpiriteLevel();
  model().arch.archInfo.archTime = oxygenUsed;
  if (Utility::getArchSpiriteLevel() > levelBefore) fire(event::eventKeyArchSpriteLevelChange);
}

// The entrance

void dealArchInit(const Reply& reply) {
  ArchInfo& info = model().arch.archInfo;
  info.diff = reply.integer(key::diff);
  info.p1 = reply.integers(key::p1);
  info.p2 = reply.integers(key::p2);
  info.p3 = reply.integers(key::p3);
  info.reset = reply.integer(key::reset);
  info.p4 = reply.integer(key::p4);
  info.p5 = reply.integer(key::p5);
  info.p6 = reply.integer(key::p6);
  info.p7 = reply.integer(key::p7);
  info.lv1 = reply.integer(key::lv1);
  info.lv2 = reply.integer(key::lv2);
  fire(event::eventKeyArchInited);
  info.p8 = reply.integer(key::p8);
  info.p9 = reply.integer(key::p9);
}

void dealArchGetFirst(const Reply& reply) {
  ArchInfo& info = model().arch.archInfo;
  info.firstName = reply.text(key::name);
  info.firstIcon = reply.integer(key::icon);
  reply.update(key::first, info.first, NetPort::createAmulet);
  fire(event::eventKeyArchFirstGot);
}

void dealArchGetNotice(const Reply& reply) {
  // Adds to the notices already held, so those from earlier replies stay in front of the new ones.
  for (const Reply& entry : reply.objects(key::list)) model().arch.archNotices.push_back(readNotice(entry));
  fire(event::eventKeyArchNoticeDataGot);
}

// The run

void dealArchList(const Reply& reply) {
  ArchState& arch = model().arch;
  // Runs before the rooms are stored, so a level event can go out while archRooms still holds the
  // old list.
  setArchTime(reply.integer(key::num));
  arch.archInfo.reward = reply.flag(key::reward);
  arch.archInfo.endnum = reply.integer(key::endNum);
  arch.archRooms = reply.list(key::list, readRoom);
  fire(event::eventKeyArchRoomListGot);
}

void dealArchTimeReset() {
  // Going back to 0 cannot raise a level that grows with the time used, so the separate time event
  // below is what tells the screens of a reset.
  setArchTime(0);
  fire(event::eventKeyArchTimeChange);
}

void dealArchReward1(const Reply& reply) {
  // The flag is cleared at once, without waiting for the next room list to bring its new value.
  model().arch.archInfo.reward = false;
  model().arch.archInfo.passRewardId = reply.integer(key::id);
  showArchInfo("pass_reward_got");
  fire(event::eventKeyArchPassRewardGot);
}

// Stores nothing itself: the answer to this request reaches dealArchInit, which renews the
// entrance data.
void dealArchEnd() { ArchRequests::sendArchInit(); }

// A room

void dealArchEnter(const Reply& reply) {
  ArchState& arch = model().arch;
  setArchTime(reply.integer(key::num));
  arch.archRoomType = reply.integer(key::type);
  arch.archRoomNum2 = reply.integer(key::num2);
  arch.archRoomGold = reply.integer(key::gold);
  arch.archRoomRepu = reply.integer(key::repu);
  arch.archRoomRewards = reply.list(key::reward, readRoomReward);
  fire(event::eventKeyArchRoomDetailGot);
  // Sent after the room's details are stored and announced. The answer arrives in dealArchList,
  // which sets the time again and replaces archRooms.
  ArchRequests::sendArchList(arch.curEnterId, false);
}

/// A passage leads on until it ends in a reward.
void dealArchGoto(const Reply& reply) {
  ArchState& arch = model().arch;
  arch.archRoomGold = reply.integer(key::gold);
  arch.archRoomRewards = reply.list(key::reward, readRoomReward);
  // Derived from the rewards, whereas dealArchEnter reads it from the reply. No rewards gives 1,
  // so the passage goes on; one or more gives 0, and it ends.
  arch.archRoomNum2 = arch.archRoomRewards.empty() ? 1 : 0;
  fire(event::eventKeyArchGotoGot);
}

void dealArchGuess(const Reply& reply) {
  ArchState& arch = model().arch;
  arch.archRoomRepu = reply.integer(key::repu);
  arch.archGuessResult = reply.integer(key::result);
  arch.archGuessDia = reply.integer(key::dia);
  arch.archGuessGold = reply.integer(key::gold);
  // The prize joins the rewards already held for the room and does not replace them. Without a
  // reward object the list is left alone, and the event is fired in either case.
  if (const Reply prize = reply.object(key::reward)) {
    arch.archRoomRewards.push_back({.id = prize.integer(key::id),
                                    .num = prize.integer(key::num),
                                    .icon = prize.integer(key::icon),
                                    .nid = prize.integer(key::nid)});
  }
  fire(event::eventKeyArchGuessResultGot);
}

void dealArchExchange() { fire(event::eventKeyArchExchangeGot); }

void dealArchReward2() { fire(event::eventKeyArchRoomRewardGot); }

void dealArchFight(const Reply& reply) { NetPort::replayFight(reply, fightRules::namedMonsters); }

}  // namespace

// Failure codes are read per command, so the same number can lead to different words: 8 is
// "full_curio_pos" for the two rewards, "warming_has_reset" for archEnd and "use_fullbag" for
// archExchange.
void addArchReplies(ReplyTable& table) {
  addArchRow(table, cmd::archInit, dealArchInit);
  addArchRow(table, cmd::archGetFirst, dealArchGetFirst);
  addArchRow(table, cmd::archGetNotice, dealArchGetNotice);

  addArchRow(table, cmd::archList, dealArchList);
  addArchRow(table, cmd::archReset, dealArchTimeReset).onCode(26, archWarning("warming_has_reset"));
  addArchRow(table, cmd::archReward1, dealArchReward1).onCode(8, archWarning("full_curio_pos"));
  addArchRow(table, cmd::archEnd, dealArchEnd).onCode(8, archWarning("warming_has_reset"));

  addArchRow(table, cmd::archEnter, dealArchEnter);
  addArchRow(table, cmd::archGoto, dealArchGoto);
  addArchRow(table, cmd::archGuess, dealArchGuess);
  addArchRow(table, cmd::archExchange, dealArchExchange).warns({{8, "use_fullbag"}});
  addArchRow(table, cmd::archReward2, dealArchReward2).onCode(8, archWarning("full_curio_pos"));
  addArchRow(table, cmd::archFight, dealArchFight).succeedsWithoutCode().firesOnFailure(event::replayBattleFail);

  addArchPartyReplies(table);
  addArchShopReplies(table);
  // Stays behind the other arch rows, including those added by the two calls above, because it is
  // meant for the commands of the module that they leave over.
  table.addRestOf(cmdModule::arch).otherwise(dealArchErrorCode);
}
