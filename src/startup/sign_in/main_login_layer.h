#pragma once

#include "startup/sign_in/sign_in_screen.h"

/// The sign-in scene: one button, which hands over to the publisher's account service.
class MainLoginLayer : public SignInScreen {
 public:
  bool init() override;

 private:
  void prepareFacebookButton();

  static void handleRavoLogin();
  void handleFacebookLogin();
  static void facebookLoginSuccess();

  /// Whether the social network's sign-in may start.
  bool armed_ = true;
};
