/*
 * Takes in the first replies of a session and brings the model up to date before the screens are
 * told. The large first reply carries system data, login data, gifts, chat, body items and player
 * variables, each handed to its own updater. The login event and the platform calls follow, unless
 * a battle is running. A smaller reply for entering home repeats part of this, and the mercenaries
 * are asked for after it.
 */
#include "handlers/sign_in_replies.h"

#include <utility>

#include "app/global_event.h"
#include "client/bag/bag.h"
#include "client/client.h"
#include "client/items/item_parsers.h"
#include "client/mercenary/mercenary_requests.h"
#include "client/player/player_parsers.h"
#include "client/player/player_queries.h"
#include "client/session/session.h"
#include "client/shop/gift_parsers.h"
#include "core/battle_run.h"
#include "core/bridge/idle_hooks.h"
#include "core/bridge/middle.h"
#include "core/config/growth.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/constants/player_vars.h"
#include "core/event_bus.h"
#include "handlers/chat_replies.h"
#include "handlers/mail_replies.h"
#include "net/connection_events.h"
#include "net/reply_table.h"
#include "net/user_variables.h"
#include "platform/engine/base/log.h"

namespace {

/// The server's request to connect anew.
constexpr int sessionInvalid = 4;

// Reads the id, level and nickname from the model, so it must run after updateVarInfo has stored
// them.
void loginSuccessAndInit() {
  model().session.initRole = true;
  // Sets the status to 1 and tests the old value in one step. The first call finds 0 and reports a
  // first login; a later one finds 1 and does not.
  if (std::exchange(model().session.loginStatue, 1) == 0) GlobalEvent::firstLogin();
  model().session.isPromptRegister = true;

  const int roleId = model().getMyIntVar(var::dbId);
  const int serverId = model().session.loginServerId;
  const int level = model().getMyIntVar(var::level);
  const std::string nickname = model().getMyStrVar(var::nickname);
  Middle::ravoCreateFloatView(roleId, serverId, level, nickname);
  // Takes the same four values as the call above, but with nickname before level.
  Middle::showPlatFormRavo(roleId, serverId, nickname, level);
  Middle::setAppsFlyerLogin();
}

void dealSystemInit(const Reply& reply) {
  NetPort::stopWatchingEntry();
  NetPort::updateSystemInfo(reply.object(key::info));
  // Login data and the variable snapshot are optional; what the reply lacks keeps its present
  // value in the model.
  if (const Reply login = reply.object(key::login)) NetPort::updateLoginInfo(login);
  NetPort::updateGiftList(reply.array(key::gift));
  fire(event::homeInfo);
  NetPort::catchUpWithPublicChat(reply.array(key::chatList));
  if (reply.update(key::bodyList, model().bag.bodyItems, NetPort::getBodyItemFromObj)) {
    engine::logLine("equitedlist num:{}", model().bag.bodyItems.size());
  }
  if (const Reply snapshot = reply.object(key::varInfo)) NetPort::updateVarInfo(snapshot);

  // Signing in again behind a battle must not take the player home.
  if (!battleRun::exists()) {
    fire(event::loginSucceed);
    NetPort::dealSystemGetNewMsg(reply);
    loginSuccessAndInit();
  }
  engine::logLine("dealSystemInit ok");
}

void dealSystemEnterHome(const Reply& reply) {
  // Items and variables are stored before loginSucceed, because its listeners build their screens
  // from the model.
  reply.update(key::list, model().bag.bodyItems, NetPort::getBodyItemFromObj);
  if (const Reply snapshot = reply.object(key::info)) NetPort::updateVarInfo(snapshot);
  fire(event::loginSucceed);
}

void askForMercenaries() {
  // Below the unlock level no request is sent. Exactly at that level it is.
  if (Utility::getCurLevel() >= g_mer_iLevelUnLockMerOne) MercenaryRequests::sendBuddyMercenary();
}

}  // namespace

void addSignInReplies(ReplyTable& table) {
  // Code 4 means that the session no longer holds, so the connection is dropped instead of a
  // message being shown.
  table.add(cmd::sysInit, dealSystemInit).onCode(sessionInvalid, ClientDelegate::disconnectServer);
  // The mercenaries are asked for whatever the result, and a refusal is not shown to the player.
  table.add(cmd::sysEnterHome, dealSystemEnterHome).silent().always(askForMercenaries);
}
