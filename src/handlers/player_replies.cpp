/*
 * Handles replies and pushes about the player's own progress, and about other players who are
 * inspected or ranked. At login-time data and gifts the handlers fill the shared model through
 * NetPort's parsers; for the rest they build a record here, store it and fire an event. A level-up
 * also reaches into the mercenary and room state, whose offers it marks as out of date.
 */
#include "handlers/player_replies.h"

#include "client/client.h"
#include "client/items/item_parsers.h"
#include "client/mercenary/mercenary.h"
#include "client/player/attribute_parsers.h"
#include "client/player/player.h"
#include "client/player/player_parsers.h"
#include "client/rank/rank.h"
#include "client/rooms/rooms.h"
#include "client/shop/gift_parsers.h"
#include "client/slave/slave_requests.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/constants/keys/social.h"
#include "core/event_bus.h"
#include "net/reply_table.h"

namespace {

void dealSystemGetInfo(const Reply& reply) {
  SlaveRequests::sendSlaveGetInfo();
  NetPort::updateSystemInfo(reply.object(key::info));
  // The login part is optional. The system info and the gift list are passed on with each reply.
  if (const Reply login = reply.object(key::login)) NetPort::updateLoginInfo(login);
  NetPort::updateGiftList(reply.array(key::gift));
  fire(event::homeInfo);
}

void dealReceiveGift(const Reply& push) {
  const Reply gift = push.object(key::gift);
  // A push without a gift leaves the list alone and fires no event.
  if (!gift) return;
  model().shop.giftLists.push_back(NetPort::getGiftFromObj(gift));
  fire(event::homeInfo);
}

// A level may come without a reward. The reward's fields lie in the entry itself and not in an
// object of their own, so the entry's "id" tells whether there is one.
LevelupInfo readLevel(const Reply& entry) {
  LevelupInfo gained{.level = entry.integer(key::level)};
  entry.update(key::learn, gained.learn);
  entry.update(key::master, gained.master);
  if (entry.has(key::id)) gained.reward = NetPort::getActivityItemFromObj(entry);
  return gained;
}

// One push can hold several levels. With 11 and 12 in the list, two rewards are queued and both
// hooks run for 11, then for 12, while the offers are marked once. Without a list nothing is
// stored, but levelUp is still fired.
void dealReceiveLevelUp(const Reply& push) {
  if (const ReplyArray levels = push.array(key::list)) {
    for (const LevelupInfo& gained : levels.list(readLevel)) {
      model().player.levelUpRewards.push_back(gained);
      Middle::levelUpEvent(gained.level);
      Middle::setAppsFlyerLevelUp(gained.level);
    }
    // The mercenaries on offer depend on the level.
    model().mercenary.sysMercenaryInfo.init = true;
    // dealServerRoomMerInfo clears this mark when fresh offers arrive, as dealBuddySysInfo does
    // for init.
    model().rooms.serverRoomMercenaryStale = true;
  }
  fire(event::levelUp);
}

UserDetail readUserDetail(const Reply& reply) {
  UserDetail user;
  user.uid = reply.integer(key::uid);
  user.name = reply.text(key::name);
  user.lv = reply.integer(key::lv);
  user.icon = reply.integer(key::icon);
  // Reads the attributes from the same reply into the record, beside the fields set here by hand.
  NetPort::updateAttributes(reply, user);
  user.titleid = reply.integer(key::titleId);
  user.maxhon = reply.integer(key::maxHon);
  user.leaname = reply.text(key::leaName);
  user.wincnt = reply.integer(key::winCnt);
  user.totalcnt = reply.integer(key::totalCnt);
  return user;
}

void dealSystemCheckUser(const Reply& reply) {
  model().player.inspectedUser = readUserDetail(reply);
  fire(event::showRoleInfo);
}

void dealServerRoomGetUserInfo(const Reply& reply) {
  // Without a "uid" there is no player to show, so the one inspected before stays and no page is
  // opened.
  if (reply.has(key::uid)) dealSystemCheckUser(reply);
}

// The id is read once, as it also decides whether the row is the player's own. The score is what
// the server calls "repu".
LUser readRankedUser(const Reply& entry) {
  const int id = entry.integer(key::id);
  return {.id = id,
          .icon = entry.integer(key::icon),
          .name = entry.text(key::name),
          .isMe = model().isMe(id),
          .score = entry.integer(key::repu),
          .rank = entry.integer(key::rank),
          .level = entry.integer(key::lv)};
}

void dealSystemGetRank(const Reply& reply) {
  RankState& ranking = model().rank;
  // The player's own rank is replaced when it is sent, while the list of users is replaced each
  // time.
  reply.update(key::myRank, ranking.myRank);
  ranking.rankUsers = reply.list(key::list, readRankedUser);
  fire(event::refreshUserRank);
}

}  // namespace

void addPlayerReplies(ReplyTable& table) {
  table.add(cmd::sysGetInfo, dealSystemGetInfo).silent();
  // Has no handler: success needs no change to the model, and the row is there for the message on
  // code 5.
  table.add(cmd::sysTeach).warns({{5, "teach_wrong_status"}});
  table.add(cmd::sysCheckUser, dealSystemCheckUser);
  table.add(cmd::srGetUserInfo, dealServerRoomGetUserInfo);
  table.add(cmd::sysGetRank, dealSystemGetRank);
  table.add(cmd::testAddMoney).readsNoCode().fires(event::refreshRoleInfo);
  table.add(cmd::testChangeLv).readsNoCode().fires(event::refreshRoleInfo);

  // These two are read without looking for a result code, so the handlers check for themselves
  // whether the expected part was sent.
  table.add(cmd::recGift, dealReceiveGift).readsNoCode();
  table.add(cmd::recLevelUp, dealReceiveLevelUp).readsNoCode();
}
