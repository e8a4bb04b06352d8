#pragma once

#include "startup/account/form.h"
#include "startup/sign_in/sign_in_screen.h"

/// The sign-in scene for the game's own accounts: start with the saved one, or type in another.
class MainLoginKOLayer : public SignInScreen {
 public:
  bool init() override;

 private:
  void showEntryPanel(bool shown);

  static void handleStartGame();
  void handleSwitchAccount() { showEntryPanel(true); }
  void handleLogin() { credentials_.signIn(); }
  void handleRegister();
  void handleForgetPassword();
  void handleChangePassword();
  static void loginSuccess();

  form::Credentials credentials_;
};
