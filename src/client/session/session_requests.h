#pragma once

#include <string_view>

/// The login and the account.
struct SessionRequests {
  static void sendUserLogin();
  static void sendLoginOut();
  /// The heartbeat. Nothing happens while there is no connection.
  static void sendHandshakeRequest();
  static void sendAccountLogin(std::string_view account, std::string_view password);
  static void sendAccountLogin91(std::string_view uin, std::string_view session, std::string_view name);
  static void sendAccountEditPwd(std::string_view password, std::string_view newPassword);
  static void sendAccountChangeName(std::string_view name);
  static void sendAccounGetMail();
  static void sendAccounBindMail(std::string_view address);
  static void sendAccountRole();
};
