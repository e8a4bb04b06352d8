#pragma once

#include <string_view>

#include "startup/account/form.h"
#include "ui/screen/ui_layer.h"

/// A pop-up that asks for the name and password of an account that exists.
class AccountLoginForm : public UILayer {
 protected:
  bool initForm(std::string_view layoutFile);
  const form::Credentials& credentials() const { return credentials_; }
  /// To the game server, which joins the role being played to the account.
  void sendAccountLogin() const;

 private:
  virtual void handleLogin() = 0;
  static void handleForgetPwd();

  form::Credentials credentials_;
};

/// Signs in before the game has been entered.
class LoginLayer : public AccountLoginForm {
 public:
  bool init() override;

 private:
  void handleLogin() override { credentials().signIn(); }
};

/// Signs in, or leads to the registration.
class AccountLoginAndRegister : public AccountLoginForm {
 public:
  bool init() override;

 private:
  void handleLogin() override;
  void handleRegister();
  void event_loginSuccess();
};

/// Gives a role without an account one that exists.
class BindAccount : public AccountLoginForm {
 public:
  bool init() override;

 private:
  void handleLogin() override { sendAccountLogin(); }
  void event_loginSuccess();
};
