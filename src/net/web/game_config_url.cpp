/*
 * Sends commands to the login web service and sees each through to an answer or an alert. The
 * public senders have a JSON body built and pass it to createUrlConnect, which posts it unless it
 * is empty. The reply comes back to urlRequestFinish with the Attempt it belongs to, so requests
 * that overlap do not mix up their bodies or retry counts. Only lastCommand_ is shared between
 * them, and it serves the retry button alone. A usable answer goes on to handleUrlData, and
 * anything else ends in showAlertWithUrlTag.
 */
#include "net/web/game_config_url.h"

#include <fmt/format.h>

#include "app/global_event.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "core/launch_settings.h"
#include "net/web/json.h"
#include "net/web/web_replies.h"
#include "net/web/web_requests.h"
#include "platform/engine/base/service.h"
#include "platform/http/client.h"
#include "ui/prompt/prompts.h"

namespace {

// Repeats after the first try, so a list is sent at most four times.
constexpr int listRetries = 3;
/// The overlay of these requests has no time-out, so a service that accepts one and says nothing must not hold it.
constexpr std::chrono::seconds longestTransfer{60};

// Names the waiting overlay of a command. The same tag has to open and end the wait, so both sides
// get it from here.
std::string_view tagOf(UrlCommand command) {
  switch (command) {
    case UrlCommand::ServerList: return "UrlCmdGetServerList";
    case UrlCommand::RoleList: return "UrlCmdGetRoleList";
    case UrlCommand::CreateRole: return "UrlCmdCreateNewRole";
    case UrlCommand::RegisterAccount: return "UrlCmdRegisterAccount";
    case UrlCommand::DeleteRole: return "UrlCmdDelteRole";
    case UrlCommand::None: break;
  }
  return {};
}

void showAlert(std::string_view buttonKey, Callback onButton) {
  Utility::showNotifyCallFun(word("warningWord.plist", "connect_master_fail"), NotificationType::Warning,
                             std::move(onButton), word("btnWord.plist", buttonKey));
}

}  // namespace

GameConfigUrl& GameConfigUrl::getInstance() { return engine::service<GameConfigUrl>(); }

void GameConfigUrl::sendUrlCMD(UrlCommand command) {
  switch (command) {
    case UrlCommand::ServerList: return createUrlConnect(command, GameUrlHandle::getServerListUrl());
    case UrlCommand::RoleList: return createUrlConnect(command, GameUrlHandle::getRoleListUrl());
    case UrlCommand::CreateRole: return createUrlConnect(command, GameUrlHandle::createNewRoleUrl());
    // Registering and deleting need arguments, so they have senders of their own. From here they
    // get an empty body, and nothing is posted.
    default: return createUrlConnect(command, {});
  }
}

void GameConfigUrl::sendRegisterAccount(std::string_view account, std::string_view password, std::string_view email) {
  createUrlConnect(UrlCommand::RegisterAccount, GameUrlHandle::getRegisterAccount(account, password, email));
}

void GameConfigUrl::sendDeleteRole(int serverId, int userId, std::string_view roleName) {
  createUrlConnect(UrlCommand::DeleteRole, GameUrlHandle::getDeleteRole(serverId, userId, roleName));
}

void GameConfigUrl::createUrlConnect(UrlCommand command, std::string body) {
  // Noted even when the body is empty and nothing goes out.
  lastCommand_ = command;
  if (!body.empty()) post({command, std::move(body)});
}

void GameConfigUrl::post(Attempt attempt) {
  GlobalEvent::addWaitLayerNextFrame(tagOf(attempt.command));
  const LaunchSettings& settings = launchSettings();
  http::send({.url = fmt::format("http://{}:{}/server.php", settings.loginServiceHost, settings.loginPort),
              .body = attempt.body,
              .timeout = longestTransfer},
             guard([this, attempt](const http::Response& response) { urlRequestFinish(attempt, response); }));
}

void GameConfigUrl::urlRequestFinish(Attempt attempt, const http::Response& response) {
  const UrlCommand command = attempt.command;
  // Ended before a retry too, since post puts the overlay up again for the next try.
  GlobalEvent::endWait(tagOf(command));

  const bool isList = command == UrlCommand::ServerList || command == UrlCommand::RoleList;
  // Only the lists are repeated, as they merely read. A failed transfer does not tell whether the
  // service has acted, so a repeated creation, registration or deletion might be carried out
  // twice. The count goes 0, 1, 2 for the three repeats, and at 3 the failure falls through to the
  // alert.
  if (!response.succeeded && isList && attempt.retryCount++ < listRetries) return post(std::move(attempt));

  const auto answer = response.succeeded ? parseJsonObject(response.body) : std::nullopt;
  const int* code = answer ? answer->get<int>(key::ret) : nullptr;
  // A failed transfer, a body that is no JSON object and an answer without an integer "ret" all
  // end in the same alert.
  if (!code) return showAlertWithUrlTag(command);
  GameUrlHandle::handleUrlData(command, *code, *answer);
}

void GameConfigUrl::showAlertWithUrlTag(UrlCommand command) {
  if (command == UrlCommand::ServerList) return showAlert("btn_retry", {*this, &GameConfigUrl::onAlertBtn});
  if (command == UrlCommand::CreateRole) fire(event::createRoleFail);
  showAlert("btn_confirm_notify", {});
}

void GameConfigUrl::onAlertBtn() {
  // The alert may be answered late: if another command has been given since, the button does
  // nothing.
  if (lastCommand_ == UrlCommand::ServerList) sendUrlCMD(UrlCommand::ServerList);
}
