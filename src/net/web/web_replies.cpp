/*
 * Acts on the login service's answers once GameConfigUrl has parsed them. handleUrlData picks the
 * handler by command, and each handler looks at the code first, since only 0 means that the
 * command succeeded. On success the handler stores what came in the client model and then fires
 * its events or moves the connection on, so those who react find the model up to date. On other
 * codes the player is mostly shown a warning or an alert.
 */
#include "net/web/web_replies.h"

#include <algorithm>

#include "client/client.h"
#include "client/player/player.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/event_bus.h"
#include "core/localized_files.h"
#include "core/state/app_flags.h"
#include "core/text.h"
#include "net/login_replies.h"
#include "net/reply_table.h"
#include "net/web/scrambler.h"
#include "net/web/web_keys.h"
#include "ui/prompt/prompts.h"

namespace GameUrlHandle {
namespace {

/// The service sends the numbers in its lists and options as texts.
int number(const Reply& answer, std::string_view name) { return Utility::toInt(answer.text(name)); }

ServerInfo readServer(const Reply& entry) {
  return {.id = number(entry, key::id),
          .name = entry.text(key::sName),
          .address = entry.text(key::ip),
          .port = number(entry, key::port),
          .gameZone = entry.text(key::zName),
          .status = static_cast<ServerStatus>(number(entry, key::status)),
          .isDefault = number(entry, webKey::isDefault) == 1};
}

// The role's password is kept just as it came. Only the account's password is decoded, in
// saveAccount.
RoleInfo readRole(const Reply& entry) {
  return {.userId = number(entry, key::userId),
          .name = entry.text(key::roleName),
          .password = entry.text(key::rolePwd),
          .serverId = number(entry, key::serverId)};
}

void readStartOptions(const Reply& answer) {
  SessionState& session = model().session;
  // Charging needs both: the service must send 0 for isAppTest, and g_isNoCharge must be off.
  session.chargeEnabled = number(answer, key::isAppTest) == 0 && !g_isNoCharge;
  session.rateEnabled = number(answer, key::rate) == 1;
  session.glEnabled = number(answer, key::gl) == 1;

  // True for an option that came with some text. The options below keep their present setting when
  // theirs is empty, while the three above are set anew by each answer.
  const auto given = [&](std::string_view name) { return !answer.text(name).empty(); };
  if (given(key::showAd)) session.showAd = number(answer, key::showAd) == 1;
  if (given(key::copyright)) Utility::setAltArtMode(number(answer, key::copyright) == 1);
  if (given(key::invite)) session.inviteEnabled = number(answer, key::invite) == 1;
  if (given(key::snow)) session.snowEnabled = number(answer, key::snow) == 1;
  if (given(key::shareUrl)) session.shareUrl = answer.text(key::shareUrl);
  if (given(key::moreRecharge)) session.moreRecharge = number(answer, key::moreRecharge);
  if (given(key::iap)) session.iapMode = number(answer, key::iap);
}

void handleGetServerList(int code, const Reply& answer) {
  // Has to come before the general test, which would otherwise offer a retry where an update is
  // needed.
  if (code == loginCode::versionTooOld) return NetPort::offerUpdate(answer.text(key::url));
  if (code != 0) return GameConfigUrl::getInstance().showAlertWithUrlTag(UrlCommand::ServerList);

  auto& servers = model().session.servers;
  servers = answer.list(webKey::serverList, readServer);
  if (Middle::isMorvexChannel()) {
    // The first morvexBegin entries are left out on this channel: with 5 servers, 2 leaves the
    // last three. The clamp keeps the erased range inside the list, so 7 empties it and -1 removes
    // nothing.
    const int skipped = std::clamp(answer.integer(webKey::morvexBegin), 0, static_cast<int>(servers.size()));
    servers.erase(servers.begin(), servers.begin() + skipped);
  }
  // The options are read before the event fires, so its listeners already see them.
  readStartOptions(answer);
  fire(event::loginMaster, true);
}

// Shared by the role list and the registration, whose answers both bring the account with its
// password in the scrambled form. The model is given the plain password.
void saveAccount(const Reply& answer) {
  model().saveAccountInfo(answer.text(key::account), DataEDCode::decode(answer.text(key::pwd)));
  model().session.accountLoggedIn = true;
}

void handleGetRoleList(int code, const Reply& answer) {
  switch (code) {
    case 0:
      saveAccount(answer);
      model().session.accountRoles = answer.list(key::roleList, readRole);
      fire(event::loginGetRole, 0);
      return fire(event::gameGetRole);
    // The one failure that passes without a word to the player from here.
    case loginCode::checkFailed: return;
    case loginCode::wrongPassword:
      Utility::showWarningCallFunWithKey("account_pwd_wrong", Callback::unowned(ClientDelegate::logout));
      // The saved account is cleared at once, without waiting for the player to answer the
      // warning, whose call-back logs out.
      return model().clearAccountInfo();
    case loginCode::invalidAccount: return Utility::showWarningWithKey("account_invalid");
    case loginCode::bannedAccount: return Utility::showWarningWithKey("login_account_unable_use");
    default: return GameConfigUrl::getInstance().showAlertWithUrlTag(UrlCommand::RoleList);
  }
}

void handleCreateNewRole(int code, const Reply& answer) {
  if (code != 0) return NetPort::refuseNewRole(code);

  // The new role's login is stored before any connecting starts, as it belongs to the role that is
  // to enter the game.
  model().session.roleLoginId = answer.text(key::id);
  model().session.roleLoginPassword = answer.text(key::pwd);
  Middle::createRoleEvent();
  if (model().isServerConnected()) {
    // Set before disconnectServer, so that whatever runs on the disconnect already finds it. This
    // branch does not connect by itself; the status records that a connection to the game is to
    // follow.
    model().setNetStatus(NetStatus::ReconnectToGame);
    model().disconnectServer();
  } else {
    model().setNetStatus(NetStatus::ConnectingToGame);
    // Without a connection there is nothing to close first, so the chosen server is called
    // directly.
    model().connectToGameServerById(model().session.loginServerId, false);
  }
}

void handleRegisterAccount(int code, const Reply& answer) {
  if (code != 0) return NetPort::refuseNewAccount(code);

  // The name also goes into loginVars, the copy that updateVarInfo otherwise fills from a login
  // reply.
  model().player.loginVars.account = answer.text(key::account);
  saveAccount(answer);
  fire(event::registerAccount);
  Middle::registerEvent();
}

void handleDeleteRole(int code, const Reply& answer) {
  if (code != 0) return NetPort::showCommonWarning(code);

  // This answer carries its ids as real integers, unlike the lists, whose numbers come as texts
  // and go through number().
  const int serverId = answer.integer(key::sid);
  model().deleteRole(serverId, answer.integer(key::uid));
  fire(event::deleteRole, serverId);
}

}  // namespace

// There is no default case, so a compiler that checks switches over enums can point out a command
// added without a handler.
void handleUrlData(UrlCommand command, int code, const Reply& answer) {
  switch (command) {
    case UrlCommand::ServerList: return handleGetServerList(code, answer);
    case UrlCommand::RoleList: return handleGetRoleList(code, answer);
    case UrlCommand::CreateRole: return handleCreateNewRole(code, answer);
    case UrlCommand::RegisterAccount: return handleRegisterAccount(code, answer);
    case UrlCommand::DeleteRole: return handleDeleteRole(code, answer);
    case UrlCommand::None: return;
  }
}

}  // namespace GameUrlHandle
