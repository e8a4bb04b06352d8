/*
 * Confirms what the player does in the boss rooms of this server and starts the replay of a room
 * fight. Subscribing stores the member limits in the model, while creating and kicking just show a
 * message. Leaving either shows a message or sends an unsubscribe request, as the reply asks.
 * Refusal texts come from roomRefusals, which takes the route that the table hands back.
 */
#include "handlers/rooms/room_replies.h"

#include "client/client.h"
#include "client/rooms/rooms.h"
#include "client/rooms/rooms_requests.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/adventure.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "core/words.h"
#include "handlers/fights/fight.h"
#include "handlers/rooms/room_refusals.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

// The rooms and their members come as events of the connection, so these replies do little but confirm.
namespace NetPort {
namespace {

// The limits are stored before the event, so that listeners find them in the model.
void dealRoomSubscribe(const Reply& reply) {
  reply.update(key::min, model().rooms.minMembers);
  reply.update(key::max, model().rooms.maxMembers);
  fire(event::refreshSubscirbe);
}

void dealRoomCreate() { Utility::showInfoWithKey("room_create_ok"); }

void dealRoomKick() { Utility::showInfoWithKey("room_kick_ok"); }

void dealRoomLeave(const Reply& reply) {
  // The server can ask for an unsubscribe along with the leave. The request is then sent and no
  // message is shown.
  if (reply.flag(key::unsub)) {
    RoomsRequests::sendRoomUnsubscribe();
  } else {
    Utility::showInfoWithKey("room_leave_ok");
  }
}

void dealRoomFight(const Reply& reply) { replayFight(reply, fightRules::stage); }

void dealReceiveKicked(const Reply& push) {
  Utility::showWarning(word("warningWord.plist", "team_kicked", push.text(key::name)));
}

}  // namespace
}  // namespace NetPort

void addRoomReplies(ReplyTable& table) {
  using namespace NetPort;
  // The subscribe reply may come without a result code and still counts as a success; refusal 5 is
  // warned about as usual.
  roomRefusals::ofSubscribe(table.add(cmd::roomSubscribe, dealRoomSubscribe).succeedsWithoutCode());
  roomRefusals::ofCreate(table.add(cmd::roomCreateRoom, dealRoomCreate));
  // Joining has no handler because the members arrive as connection events. The route exists for
  // its refusals.
  roomRefusals::ofJoin(table.add(cmd::roomJoin));
  roomRefusals::ofFight(table.add(cmd::roomFight, dealRoomFight));
  table.add(cmd::roomKick, dealRoomKick);
  table.add(cmd::roomLeave, dealRoomLeave);
  table.add(cmd::recKicked, dealReceiveKicked).readsNoCode();
}
