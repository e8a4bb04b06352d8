#pragma once

#include <string_view>

/// The login and the account.
namespace SessionRequests {
void sendUserLogin();
void sendLoginOut();
/// The heartbeat. Nothing happens while there is no connection.
void sendHandshakeRequest();
void sendAccountLogin(std::string_view account, std::string_view password);
void sendAccountLogin91(std::string_view uin, std::string_view session, std::string_view name);
void sendAccountEditPwd(std::string_view password, std::string_view newPassword);
void sendAccountChangeName(std::string_view name);
void sendAccounGetMail();
void sendAccounBindMail(std::string_view address);
void sendAccountRole();
/// Creates an account through the login service.
void sendAccountRegister(std::string_view account, std::string_view password, std::string_view email);

// Logins to the account zone, over a connection that has just been made for them.
void sendGetServerList();
void sendLoginMasterServer();
void sendLoginMasterServer91();
}  // namespace SessionRequests
