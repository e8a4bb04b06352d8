/*
 * Sends the commands for exploring, the soul bag and the fragment exchange. Functions that report
 * an event do so before they send, and two of them add a number read from the stored exploration.
 * Nothing here changes the model, so a caller sees no result when a function returns.
 */
#include "client/soul/soul_requests.h"

#include <string_view>

#include "client/client.h"
#include "client/request.h"
#include "client/soul/soul.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/growth.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"

namespace {

// Shared by the one-key actions, whose events carry no parameters; keeps the order of event first,
// command second.
void reportAndSend(std::string_view event, std::string_view command) {
  Middle::setFlurryEvent(event);
  send(command);
}

}  // namespace

void SoulRequests::sendExploreGetStorage() { send(cmd::expGetStorage); }

void SoulRequests::sendExploreDoOnce() {
  // The step is the one stored at the time of the call, so the event tells where this exploration
  // started from, not where it leads.
  Middle::setFlurryEvent("explore_doonce", "step", model().soul.exploreInfo.step);
  send(cmd::expDoOnce);
}

void SoulRequests::sendExploreOneKey(OneKey action) {
  // Each action pairs its own event with its own command. There is no default, so a value cast
  // from outside the four enumerators reports and sends nothing.
  switch (action) {
    case OneKey::Explore: return reportAndSend("explore_doall", cmd::expDoAll);
    case OneKey::Pick: return reportAndSend("explore_pickall", cmd::expPickAll);
    case OneKey::Sell: return reportAndSend("explore_sellall", cmd::expSellAll);
    case OneKey::Craft: return reportAndSend("explore_craftall", cmd::expCraftAll);
  }
}

void SoulRequests::sendExplorePick(int pos) {
  Middle::setFlurryEvent("explore_pick");
  send(cmd::expPick, {{key::pos, pos}});
}

void SoulRequests::sendExploreSell(int pos) {
  Middle::setFlurryEvent("explore_sell");
  send(cmd::expSell, {{key::pos, pos}});
}

void SoulRequests::sendExploreSummon() {
  // Reports the count stored before this summon: with one summon used, the second reports 1.
  Middle::setFlurryEvent("explore_summon", "count", model().soul.exploreInfo.summon);
  send(cmd::expSummon);
}

void SoulRequests::sendExploreRepeat() { send(cmd::expRepeat); }
void SoulRequests::sendExploreRepeatCraft(int setting) { send(cmd::expRepeatCraft, {{key::craft, setting}}); }
void SoulRequests::sendExploreGetBag() { send(cmd::expGetBag); }
void SoulRequests::sendExploreGetPara() { send(cmd::expGetPara); }

void SoulRequests::sendExploreCraft(int pos1, int pos2) {
  Middle::setFlurryEvent("explore_craft");
  send(cmd::expCraft, {{key::pos1, pos1}, {key::pos2, pos2}});
}

void SoulRequests::sendExploreEquip(int bagPos, int bodyPos) {
  Middle::setFlurryEvent("explore_equip");
  send(cmd::expEquip, {{key::bagPos, bagPos}, {key::bodyPos, bodyPos}});
}

// Takes its positions in the same order and under the same keys as equipping; the command alone
// tells the two apart.
void SoulRequests::sendExploreUnequip(int bagPos, int bodyPos) {
  Middle::setFlurryEvent("explore_unequip");
  send(cmd::expUnequip, {{key::bagPos, bagPos}, {key::bodyPos, bodyPos}});
}

void SoulRequests::sendExploreLock(int pos) { send(cmd::expLock, {{key::pos, pos}}); }
void SoulRequests::sendExploreAddBag(int pos) { send(cmd::expAddBag, {{key::pos, pos}}); }
void SoulRequests::sendExploreSort() { send(cmd::expSort); }
void SoulRequests::sendExploreExchangeInfo() { send(cmd::expExchangeInfo); }

void SoulRequests::sendExploreExchange(int type, int attribute) {
  Middle::setFlurryEvent("explore_exchange_fragment", "type", type, "attr", attribute);
  send(cmd::expExchange, {{key::type, type}, {key::attr, attribute}});
}
