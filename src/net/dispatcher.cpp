#include "net/dispatcher.h"

#include <array>

#include "app/global_event.h"
#include "client/client.h"
#include "client/session/session.h"
#include "core/constants/commands.h"
#include "core/constants/events.h"
#include "core/constants/keys.h"
#include "core/event_bus.h"
#include "core/lists.h"
#include "net/connection_events.h"
#include "net/login_replies.h"
#include "net/reply_table.h"
#include "net/user_variables.h"
#include "platform/sfs/event.h"
#include "ui/prompt/wait_layer.h"

namespace NetPort {
namespace {

constexpr int notEnoughMoney = 14;

/// The modules whose commands are all in the table, so that another one of theirs means nothing to this client.
constexpr auto closedModules = std::to_array<std::string_view>(
    {"test",  "equ", "lea",      "tra", "sla",  "sys",  "room",  "acc",    "iap",   "rec",   "bat",
     "skill", "exp", "risk",     "lot", "pet",  "pet1", "arena", "arena1", "atlas", "tower", "tour",
     "card",  "que", "chaltour", "sig", "turn", "star", "act",   "mcard",  "task",  "tree",  "daytask"});

void offerMoney(std::string_view command) {
  if (command == cmd::atlasFight) {
    GlobalEvent::handleNotEnoughGold("no_gold_sys_mer");
    fire(event::replayBattleFail);
  } else {
    GlobalEvent::handleNotEnoughMoney();
  }
  fire(event::fail);
}

/// A command without a row. Outside the closed modules its refusal is still worth telling.
void dealClientMsgRecv(std::string_view command, const Reply& reply) {
  if (!Utility::contains(closedModules, moduleOf(command))) ReplyRoute().run(command, reply);
}

}  // namespace

void dispatchReply(std::string_view command, const Reply& reply) {
  if (reply.integer(key::ret) == notEnoughMoney) {
    offerMoney(command);
  } else if (const ReplyRoute* route = replyTable().find(command)) {
    route->run(command, reply);
  } else {
    dealClientMsgRecv(command, reply);
  }
  Utility::removeWaitLayer(command);
}

void receivedMessage(const sfs::Event& message) {
  using enum sfs::EventType;
  const NetStatus status = client().session.netStatus;
  std::string_view waitName;
  switch (message.type) {
    case ExtensionResponse: return dispatchReply(message.cmd, message.params);
    case Connection:
      if (!message.success) {
        onConnectionFailed(status);
        break;
      }
      if (status == NetStatus::ConnectingForRoles) waitName = waitFor::roleList;
      onConnection(status);
      break;
    case ConnectionResume: onConnectionResume(status); break;
    case ConnectionLost: onConnectionLost(status, message.reason); break;
    case Login:
      if (onLogin(message.zone, message.data) == KeepWaiting::yes) return;
      break;
    case LoginError: onLoginError(status, message.errorMessage); break;
    case Logout: onLogout(status); break;
    case UserVariablesUpdate: dealUserVarUpdate(message); break;
    case RoomAdd:
    case RoomRemove:
    case RoomJoin:
    case UserEnterRoom:
    case UserExitRoom:
    case UserCountChange:
    case RoomVariablesUpdate: fire(event::refreshRoomList); break;
    case BuddyVariablesUpdate: break;
  }
  Utility::removeWaitLayer(waitName);
}

}  // namespace NetPort
