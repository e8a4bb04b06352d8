/*
 * Sends the four commands of the treasure dig, three of them after handing an event with the
 * model's current values, where it has any, to Middle::setFlurryEvent.
 */
#include "client/lottery/lottery_requests.h"

#include "client/client.h"
#include "client/items/item.h"
#include "client/lottery/lottery.h"
#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/growth.h"

void LotteryRequests::sendLotteryGetInfo() { sendWithoutWaiting(cmd::lotGetInfo); }

void LotteryRequests::sendLotteryShake() {
  Middle::setFlurryEvent("lottery_shake");
  sendWithoutWaiting(cmd::lotShake);
}

void LotteryRequests::sendLotteryChange() {
  Middle::setFlurryEvent("lottery_change", "lucky", model().lottery.lucky);
  sendWithoutWaiting(cmd::lotChange);
}

void LotteryRequests::sendLotteryConfirm() {
  const LotteryInfo& dig = model().lottery;
  // The coat is null when none was won, so the event then carries 0 as its coat id.
  Middle::setFlurryEvent("lottery_confirm", "gold", dig.gold, "coatid", dig.coat ? dig.coat->iItemId : 0);
  send(cmd::lotConfirm);
}
