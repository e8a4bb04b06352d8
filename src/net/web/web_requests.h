#pragma once

#include <string>
#include <string_view>

// The bodies of the login service's commands. They carry credentials: never log one.
namespace GameUrlHandle {

std::string getServerListUrl();
std::string getRoleListUrl();
std::string createNewRoleUrl();
/// Empty when the account or the password is.
std::string getRegisterAccount(std::string_view account, std::string_view password, std::string_view email);
std::string getDeleteRole(int serverId, int userId, std::string_view roleName);

}  // namespace GameUrlHandle
