#pragma once

#include <string>
#include <string_view>

/// The commands of the login web service.
enum class UrlCommand { ServerList = 1, RoleList = 2, CreateRole = 3, Register = 5, DeleteRole = 10 };

/// How the model reaches the login web service, which lives on a higher floor: the data of `event::callLoginService`.
struct LoginServiceCall {
  UrlCommand command = UrlCommand::ServerList;

  // For `Register`.
  std::string account;
  std::string password;
  std::string email;
};

namespace event {
inline constexpr std::string_view callLoginService = "call_login_service";
}
