/*
 * Mirrors the treasure dig in model().lottery through handlers that build on each other. Fetching
 * the info reads the parameters and then does what a shake does; a shake does what a change does
 * and adds the helper event; a change stores the dig, takes the tune if sent and fires the
 * refresh. Confirming stands apart, with no tune and a success event of its own.
 */
#include "handlers/lottery_replies.h"

#include "client/client.h"
#include "client/helper/helper_ids.h"
#include "client/items/item_parsers.h"
#include "client/lottery/lottery.h"
#include "client/player/player_parsers.h"
#include "core/constants/commands/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "handlers/bag_updates.h"
#include "net/config/feature_params.h"
#include "net/reply_table.h"

namespace NetPort {
namespace {

void updateLotteryInfo(const Reply& reply) {
  const Reply info = reply.object(key::info);
  LotteryInfo& dig = model().lottery;
  dig.lottery = info.integer(key::lottery);
  dig.change = info.integer(key::change);
  dig.lucky = info.integer(key::lucky);
  dig.gold = info.integer(key::gold);
  dig.coat = receivedItem(info.object(key::coat), getCoatFromObj);
  // The dice stay as they were when not sent, while the fields above are overwritten each time.
  info.update(key::dice, dig.dice);
}

void dealLotteryChange(const Reply& reply) {
  updateLotteryInfo(reply);
  updateTuneIfSent(reply);
  fire(event::refreshLottery);
}

void dealLotteryShake(const Reply& reply) {
  dealLotteryChange(reply);
  fire(event::addEnterHelper, HelperGroup::Treasure);
}

void dealLotteryGetInfo(const Reply& reply) {
  // Read first, so the parameters are in place when the refresh event fires.
  updateLotteryParams(reply.object(key::params));
  dealLotteryShake(reply);
}

void dealLotteryConfirm(const Reply& reply) {
  updateLotteryInfo(reply);
  fire(event::refreshLottery);
  // Follows the general refresh, so its listeners already find the dig updated.
  fire(event::refreshLotteryConfirmSucceed);
}

}  // namespace
}  // namespace NetPort

void addLotteryReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::lotGetInfo, dealLotteryGetInfo);
  // A refusal brings no refresh from the handler, so shake and change each fire a failure event
  // instead.
  table.add(cmd::lotShake, dealLotteryShake).firesOnFailure(event::refreshLotteryShakeFail);
  table.add(cmd::lotChange, dealLotteryChange).firesOnFailure(event::refreshLotteryChangeFail);
  table.add(cmd::lotConfirm, dealLotteryConfirm).warns({{8, "use_fullbag"}, {5, "lottery_confirm"}});
}
