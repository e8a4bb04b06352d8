/*
 * Receives the events of the game-server client and passes them on: replies to the reply table,
 * connection and login events to the sign-in code, room changes to one refresh event. A reply that
 * reports too little money is handled before the table is asked, and a command without a row is
 * logged. Afterwards the matching wait is ended, unless the login asks to keep it.
 */
#include "net/dispatcher.h"

#include <array>
#include <set>
#include <string>
#include <utility>

#include "app/global_event.h"
#include "client/client.h"
#include "client/session/session.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "core/lists.h"
#include "net/connection_events.h"
#include "net/login_replies.h"
#include "net/reply_table.h"
#include "net/user_variables.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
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

// Stands in for the command's row, which is not run in this case. The atlas fight has its own text
// and an extra event; both branches end in the general failure event.
void offerMoney(std::string_view command) {
  if (command == cmd::atlasFight) {
    GlobalEvent::handleNotEnoughGold("no_gold_sys_mer");
    fire(event::replayBattleFail);
  } else {
    GlobalEvent::handleNotEnoughMoney();
  }
  fire(event::fail);
}

/// What the log has told of already, so that a server which keeps sending a key as another type, or a command that
/// this client lacks, is told of once and does not flood the log.
struct ToldDrops {
  // Pairs a command with a key, so the same key sent wrongly in two commands is logged for both.
  std::set<std::pair<std::string, std::string>, std::less<>> mismatches;
  std::set<std::string, std::less<>> unknownCommands;
};

void tellMismatches(std::string_view command, const ReplyNotes& notes) {
  auto& told = engine::service<ToldDrops>().mismatches;
  for (const Mismatch& mismatch : notes.mismatches()) {
    // emplace reports true in second only when the pair is new, which makes the test and the
    // record one step.
    if (told.emplace(std::string(command), mismatch.key).second) {
      engine::logLine("{}: {} is {}", command, mismatch.key, mismatch.found);
    }
  }
}

void tellUnknown(std::string_view command) {
  if (engine::service<ToldDrops>().unknownCommands.emplace(command).second) {
    engine::logLine("{}: unknown command", command);
  }
}

/// A command without a row. Outside the closed modules its refusal is still worth telling.
void dealClientMsgRecv(std::string_view command, const Reply& reply) {
  tellUnknown(command);
  // An empty route has no handler for the reply, but still deals with its result code. Closed
  // modules get the log line alone.
  if (!Utility::contains(closedModules, moduleOf(command))) ReplyRoute().run(command, reply);
}

}  // namespace

void dispatchReply(std::string_view command, const Reply& reply) {
  // Has to exist before the first read of the reply, because it gathers the mismatches that the
  // reads below run into.
  const ReplyNotes notes;
  // Checked ahead of the table, so this code is treated alike for known and unknown commands.
  if (reply.integer(key::ret) == notEnoughMoney) {
    offerMoney(command);
  } else if (const ReplyRoute* route = replyTable().find(command)) {
    route->run(command, reply);
  } else {
    dealClientMsgRecv(command, reply);
  }
  tellMismatches(command, notes);
  // Comes after the handler on each of the three paths, so a refused or unknown command does not
  // leave the overlay waiting.
  Utility::removeWaitLayer(command);
}

void receivedMessage(const sfs::Event& message) {
  using enum sfs::EventType;
  // Taken once, before the handlers run, because some of them change it: onLoginError may set
  // ZoneRefused, yet it has to judge by the status in which the login was sent.
  const NetStatus status = model().session.netStatus;
  std::string_view waitName;
  switch (message.type) {
    // Returns at once because dispatchReply ends the wait under the command's own name.
    case ExtensionResponse: return dispatchReply(message.cmd, message.params);
    case Connection:
      if (!message.success) {
        onConnectionFailed(status);
        break;
      }
      // Only a successful connect for the role list ends a wait by that name.
      if (status == NetStatus::ConnectingForRoles) waitName = waitFor::roleList;
      onConnection(status);
      break;
    case ConnectionResume: onConnectionResume(status); break;
    case ConnectionLost: onConnectionLost(status, message.reason); break;
    case Login:
      // The account check can ask for the overlay to stay, so the removal at the end is skipped.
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
    // The room events above share this line: none is told apart, and the list is refreshed as a
    // whole.
    case RoomVariablesUpdate: fire(event::refreshRoomList); break;
    case BuddyVariablesUpdate: break;
  }
  Utility::removeWaitLayer(waitName);
}

}  // namespace NetPort
