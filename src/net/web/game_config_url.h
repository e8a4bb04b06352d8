#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/object.h"

namespace http {
struct Response;
}

/// The "type" of a request to the login service.
enum class UrlCommand { None = -1, ServerList = 1, RoleList = 2, CreateRole = 3, RegisterAccount = 5, DeleteRole = 10 };

/// The client of the login web service. The waiting overlay shows while a request is out; the answer lands in the
/// client model, and events tell of it.
class GameConfigUrl : public engine::Object {
 public:
  static GameConfigUrl& getInstance();

  /// For the commands that take all they need from the client model: the two lists and a new role.
  void sendUrlCMD(UrlCommand command);
  /// Sends nothing when the account or the password is empty.
  void sendRegisterAccount(std::string_view account, std::string_view password, std::string_view email);
  void sendDeleteRole(int serverId, int userId, std::string_view roleName);

  /// Tells the player that the service did not answer as it should.
  void showAlertWithUrlTag(UrlCommand command);

 private:
  struct Attempt {
    UrlCommand command;
    std::string body;
    int retryCount = 0;
  };

  void createUrlConnect(UrlCommand command, std::string body);
  void post(Attempt attempt);
  void urlRequestFinish(Attempt attempt, const http::Response& response);
  void onAlertBtn();

  UrlCommand lastCommand_ = UrlCommand::None;
};
