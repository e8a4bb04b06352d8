/*
 * Builds the JSON bodies that GameConfigUrl posts to the login service. Each starts from
 * requestFor, which sets the type by which the service tells the commands apart, and goes on with
 * values from the client model, the device and the arguments. The choice of setter matters:
 * setTypedValue is for what a player typed, where a "%" must stay a "%", and setStringValue is for
 * texts made by a device or a service.
 */
#include "net/web/web_requests.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/bridge/user_system_callback.h"
#include "core/config/catalogue.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/launch_settings.h"
#include "core/store/accounts.h"
#include "core/text.h"
#include "net/web/game_config_url.h"
#include "net/web/json.h"
#include "net/web/scrambler.h"
#include "net/web/web_keys.h"

namespace GameUrlHandle {
namespace {

// The enum's values are the numbers sent, so changing one changes the request: RoleList goes out
// as 2.
JsonRequestData requestFor(UrlCommand command) {
  return JsonRequestData().setIntValue(static_cast<int>(command), key::type);
}

// The channel is held as a text, but the service is sent a number.
int channel() { return Utility::toInt(Middle::getChannel()); }

}  // namespace

std::string getServerListUrl() {
  return requestFor(UrlCommand::ServerList)
      .setIntValue(platformNumber, key::platform)
      .setIntValue(channel(), key::channel)
      .setIntValue(Middle::getVersionCode(), key::ver)
      .getJsonData();
}

// The three UserInfo texts go out with their "%" untouched, so an escape already in them is
// decoded by the service.
std::string getRoleListUrl() {
  return requestFor(UrlCommand::RoleList)
      .setIntValue(platformNumber, key::platform)
      .setIntValue(Middle::getVersionCode(), key::ver)
      .setStringValue(UserInfo::UID, key::param1)
      .setStringValue(UserInfo::JSON, key::param2)
      .setStringValue(UserInfo::TOKEN, key::param3)
      .setIntValue(DataBase::accoutType(), webKey::accType)
      .getJsonData();
}

// Takes its input from the session, so the chosen server and the new role's name and kind must be
// stored there before the command is sent.
std::string createNewRoleUrl() {
  const SessionState& session = model().session;
  return requestFor(UrlCommand::CreateRole)
      .setIntValue(session.loginServerId, key::sid)
      .setIntValue(platformNumber, key::platform)
      .setIntValue(channel(), key::channel)
      .setTypedValue(session.accountInfo.account, key::account)
      .setStringValue(Middle::getDeviceId(), key::udid)
      .setStringValue(Middle::getMacAddress(), key::mac)
      .setTypedValue(session.createRoleName, key::name)
      .setIntValue(session.createRoleKind, key::icon)
      .setIntValue(DataBase::accoutType(), webKey::accType)
      .getJsonData();
}

std::string getRegisterAccount(std::string_view account, std::string_view password, std::string_view email) {
  // The empty body is the signal to createUrlConnect to post nothing.
  if (account.empty() || password.empty()) return {};
  // The password is scrambled before it is added. Base64 has no quote, backslash or percent sign,
  // so setStringValue passes the result on unchanged.
  return requestFor(UrlCommand::RegisterAccount)
      .setIntValue(platformNumber, key::platform)
      .setTypedValue(account, key::account)
      .setStringValue(DataEDCode::encode(password), key::pwd)
      .setTypedValue(email, key::email)
      .getJsonData();
}

std::string getDeleteRole(int serverId, int userId, std::string_view roleName) {
  // The parts are joined without separators, so server 3 and user 42 begin the text with "342".
  // The digest depends on this exact order and spelling, and any change here gives a different
  // sign.
  const std::string signedText =
      fmt::format("{}{}{}{}", serverId, userId, launchSettings().signingConstant, UserInfo::UID);
  // The ids and the UID go out beside the sign and must be the same values that went into it. The
  // UID travels under the account key here, whereas a new role sends the account name there.
  return requestFor(UrlCommand::DeleteRole)
      .setIntValue(serverId, key::sid)
      .setIntValue(userId, key::uid)
      .setTypedValue(roleName, key::roleName)
      .setIntValue(platformNumber, key::platform)
      .setIntValue(channel(), key::channel)
      .setStringValue(UserInfo::UID, key::account)
      .setStringValue(Middle::getStringMD5(signedText), key::sign)
      .getJsonData();
}

}  // namespace GameUrlHandle
