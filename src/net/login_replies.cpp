/*
 * Handles successful logins by zone: account, registration or the chosen game server. The account
 * login takes in servers, roles and switches and then hangs up; registration yields a role's
 * credentials and logs out so that the game login can follow; the game login applies the
 * configuration and enters InGame. The status set before a disconnect or logout decides how
 * connection_events goes on. Refusals are turned into warnings by code, partly through functions
 * that other code can call too.
 */
#include "net/login_replies.h"

#include <map>

#include "client/client.h"
#include "client/session/session.h"
#include "core/bridge/idle_hooks.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/event_bus.h"
#include "net/config/pushed_config.h"
#include "net/connection_events.h"
#include "net/reply_table.h"
#include "net/send.h"
#include "platform/engine/base/log.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

constexpr std::string_view registrationZone = "Register";

// Looks for the code in the caller's own list first and falls back to the common warnings, since
// the same number means different things to different requests.
void warnOf(int code, const std::map<int, std::string_view>& warnings) {
  if (const std::string_view* warning = findAt(warnings, code)) return Utility::showWarningWithKey(*warning);
  showCommonWarning(code);
}

ServerInfo readServer(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .name = entry.text(key::sName),
          .address = entry.text(key::ip),
          .port = entry.integer(key::port),
          .gameZone = entry.text(key::zName),
          .registerZone = entry.text(key::rZone),
          .playersOnline = entry.integer(key::ccu),
          .status = static_cast<ServerStatus>(entry.integer(key::status)),
          .isDefault = entry.integer(key::isDefault) == 1};
}

void acceptAccount(const Reply& data) {
  model().saveAccountInfo(data.text(key::account), data.text(key::pwd));
  // The roles and the logged-in mark are in place before the event is fired.
  updateRoleList(data.array(key::roleList));
  model().session.accountLoggedIn = true;
  fire(event::loginGetRole, 0);
}

/// With a server list the player can still reach the menu, and is told once the connection has closed.
void refuseAccount(const Reply& data, std::string_view warning) {
  // Only the status is set here. onAccountLogin then disconnects, and the loss of the connection
  // leads to checkRefusedAccount, which tells the player.
  if (data.has(key::list)) return model().setNetStatus(NetStatus::AccountRefused);
  Utility::showWarningWithKey(warning);
}

void readAccountSwitches(const Reply& data) {
  SessionState& session = model().session;
  const auto updateSwitch = [&](std::string_view name, bool& field) {
    // A missing switch keeps its value, and a switch that was sent is on only for 1, so 0 and 2
    // both turn it off.
    if (data.has(name)) field = data.integer(name) == 1;
  };
  updateSwitch(key::rate, session.rateEnabled);
  updateSwitch(key::gl, session.glEnabled);
  updateSwitch(key::showAd, session.showAd);
  updateSwitch(key::snow, session.snowEnabled);
  data.update(key::shareUrl, session.shareUrl);
  // Saved with an empty password, the form by which checkRefusedAccount recognises a platform
  // sign-in. As this runs after acceptAccount, it replaces the account saved there; a ucid in the
  // same reply is saved later still.
  if (data.update(key::uin, session.s360uid)) model().saveAccountInfo(session.s360uid, "");
  data.update(key::token, session.s360token);
  if (data.has(key::ucid)) model().saveAccountInfo(data.text(key::ucid), "");
}

KeepWaiting onAccountLogin(const Reply& data) {
  // Read before the result code, so the servers are known even if the account is refused.
  data.update(key::list, model().session.servers, readServer);
  if (int code = 0; data.update(key::ret, code)) {
    switch (code) {
      case 0: acceptAccount(data); break;
      case loginCode::versionTooOld:
        // continueAfterDisconnect has no case for this status, so after the hang-up the update box
        // is the last step.
        model().setNetStatus(NetStatus::VersionTooOld);
        engine::logLine("##########update url = {}", data.text(key::url));
        offerUpdate(data.text(key::url));
        break;
      case loginCode::wrongPassword: refuseAccount(data, "account_pwd_wrong"); break;
      case loginCode::invalidAccount: refuseAccount(data, "account_invalid"); break;
      case loginCode::checkFailed:
      // Returns before the switches are read and before the disconnect, so the connection and the
      // overlay both stay.
      case loginCode::checkExpired: Utility::showWarningWithKey("login_master_checkfail"); return KeepWaiting::yes;
      default: Utility::showWarningWithKey("login_master_fail");
    }
  }
  readAccountSwitches(data);
  // Must follow the switch above, because the status chosen there is read when the connection
  // closes.
  model().disconnectServer();
  return KeepWaiting::no;
}

void onRegistrationLogin(const Reply& data) {
  // The default of -1 makes a reply without a result code a refusal; 0 would pass for success.
  const int code = data.integer(key::ret, -1);
  if (code != 0) return refuseNewRole(code);
  model().session.roleLoginId = std::to_string(data.integer(key::id));
  model().session.roleLoginPassword = data.text(key::pwd);
  // Set before the logout is sent, since onLogout looks at it to start the game login with the id
  // and password just stored.
  model().setNetStatus(NetStatus::LogoutThenGame);
  sendMessage({}, RequestKind::Logout);
}

void onGameLogin(const Reply& data) {
  model().saveLastLogin();
  // Without a config object the stored configuration stays in use.
  if (const Reply config = data.object(key::config)) updateConfigFile(config);
  const int uid = model().session.iCurUid = data.integer(key::uid);
  Middle::setFlurryUserID(uid);
  Middle::setAppsFlyerUserID(uid);
  model().setNetStatus(NetStatus::InGame);
}

}  // namespace

KeepWaiting onLogin(std::string_view zone, const Reply& data) {
  if (zone == accountZone) return onAccountLogin(data);
  // The chosen server may be missing from the list, so it is tested before its zone is compared. A
  // login to a zone that matches none of the three is ignored.
  const auto server = model().session.getServerById(model().session.loginServerId);
  if (zone == registrationZone) {
    onRegistrationLogin(data);
  } else if (server && zone == server->gameZone) {
    onGameLogin(data);
  }
  return KeepWaiting::no;
}

void refuseNewRole(int code) {
  // The refusal is told here, so the entry timer must not add its own box.
  stopWatchingEntry();
  // Code 15 shows "role_name_exist", while 9 is not in this list and gets the common warning.
  warnOf(code, {{5, "role_close_register"},
                {7, "role_bad_name"},
                {8, "role_server_full"},
                {11, "role_name_len"},
                {15, "role_name_exist"},
                {20, "role_wrong_pwd"},
                {23, "role_bad_word"}});
  // Keeps onConnectionLost quiet if the server then closes the connection.
  model().setNetStatus(NetStatus::CreateRoleRefused);
  fire(event::createRoleFail);
}

// Only warns; unlike refuseNewRole it changes no status and fires no event. Code 9, unknown there,
// is "account_name_len" here.
void refuseNewAccount(int code) {
  warnOf(code, {{5, "account_bad_pwd"},
                {7, "account_bad_name"},
                {9, "account_name_len"},
                {10, "account_pwd_len"},
                {15, "account_name_exist"},
                {23, "account_bad_word"},
                {26, "account_bind"},
                {28, "email_invalid"}});
}

void offerUpdate(const std::string& address) {
  // Handed over first, so that Middle::update has it when the player confirms. With an empty
  // address the box gets an empty callback.
  Middle::setUpdateAddress(address);
  Utility::showWarningCallFunWithKey("version_low", address.empty() ? Callback() : Callback::unowned(Middle::update));
}

void updateRoleList(const ReplyArray& roles) {
  // Replaces the whole list, so roles that are no longer sent disappear.
  model().session.accountRoles = roles.list([](const Reply& entry) {
    return RoleInfo{.userId = entry.integer(key::userId),
                    .name = entry.text(key::roleName),
                    .password = entry.text(key::rolePwd),
                    .serverId = entry.integer(key::serverId)};
  });
}

}  // namespace NetPort
