/*
 * Sends the commands of the tombs, from the run as a whole through its rooms, fights and rescuers
 * to the shop and the curios. Arguments are passed on unchecked and no state is kept here, so the
 * caller supplies the room, place or tab each time. Most requests go through send; the room list,
 * entering a room and the deep passage take other routes.
 */
#include "client/arch/arch_requests.h"

#include "client/request.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"

void ArchRequests::sendArchInit() { send(cmd::archInit); }

void ArchRequests::sendArchGetFirst() { send(cmd::archGetFirst); }

void ArchRequests::sendArchGetNotice() { send(cmd::archGetNotice); }

void ArchRequests::sendArchList(int tomb, bool showWait) {
  // This one calls sendMessage directly, because the caller decides through showWait whether the
  // wait is shown.
  NetPort::sendMessage({{key::diff, tomb}}, RequestKind::Extension, cmd::archList, showWait);
}

void ArchRequests::sendArchTimeReset() { send(cmd::archReset); }

void ArchRequests::sendArchReward1() { send(cmd::archReward1); }

void ArchRequests::sendArchEnd() { send(cmd::archEnd); }

// Entering a room and going down its passage use sendWithoutWaiting, unlike the other requests
// about a room.
void ArchRequests::sendArchEnter(int room) { sendWithoutWaiting(cmd::archEnter, {{key::no, room}}); }

void ArchRequests::sendArchGoto(int room) { sendWithoutWaiting(cmd::archGoto, {{key::no, room}}); }

// The chosen hand travels under the key "use".
void ArchRequests::sendArchGuess(int room, int hand) { send(cmd::archGuess, {{key::no, room}, {key::use, hand}}); }

void ArchRequests::sendArchExchange(int room) { send(cmd::archExchange, {{key::no, room}}); }

void ArchRequests::sendArchReward2(int room) { send(cmd::archReward2, {{key::no, room}}); }

void ArchRequests::sendArchFight(int room) { send(cmd::archFight, {{key::no, room}}); }

void ArchRequests::sendArchMonsterList(int room) { send(cmd::archMonsterList, {{key::no, room}}); }

void ArchRequests::sendArchMonsterInfo(int monsterId) { send(cmd::archMonsterInfo, {{key::mid, monsterId}}); }

void ArchRequests::sendArchGetRescue() { send(cmd::archGetRescue); }

void ArchRequests::sendArchRefRescue() { send(cmd::archRefRescue); }

// Rescuers share the key "mid" with the monsters of sendArchMonsterInfo; the command tells them
// apart.
void ArchRequests::sendArchRescueInfo(int rescuerId) { send(cmd::archRescueInfo, {{key::mid, rescuerId}}); }

void ArchRequests::sendArchUseRescue(int rescuerId, int type) {
  send(cmd::archUseRescue, {{key::mid, rescuerId}, {key::type, type}});
}

void ArchRequests::sendArchUserTeam() { send(cmd::archUserTeam); }

void ArchRequests::sendArchConfigTeam(int place, bool up) {
  // A place in the team is sent as "idx", here and when a rescuer is dismissed, whereas the
  // requests above name a rescuer by id.
  send(cmd::archConfigTeam, {{key::idx, place}, {key::up, up}});
}

void ArchRequests::sendArchFireRescue(int place) { send(cmd::archFireRescue, {{key::idx, place}}); }

void ArchRequests::sendArchCheck() { send(cmd::archCheck); }

void ArchRequests::sendArchShop(int tab) { send(cmd::archGetShop, {{key::type, tab}}); }

void ArchRequests::sendArchBuy(int tab, int itemId) { send(cmd::archBuy, {{key::type, tab}, {key::id, itemId}}); }

void ArchRequests::sendArchGetCurioReveal(bool first) { send(cmd::archGetCurioReveal, {{key::first, first}}); }

void ArchRequests::sendArchCurioReveal(int index) { send(cmd::archCurioReveal, {{key::index, index}}); }
