#pragma once

#include "startup/account/form.h"
#include "ui/screen/ui_layer.h"

/// Makes a new account through the login service.
class AccountRegister : public UILayer {
 public:
  bool init() override;

 private:
  void handleRegister();
  void event_register_success();

  form::Credentials credentials_;
  EditBox* passwordAgain_ = nullptr;
  EditBox* email_ = nullptr;
};

/// Changes the account's password.
class ChangePawLayer : public UILayer {
 public:
  bool init() override;

 private:
  void handleConfirm();

  EditBox* name_ = nullptr;
  EditBox* oldPassword_ = nullptr;
  EditBox* newPassword_ = nullptr;
  EditBox* newPasswordAgain_ = nullptr;
};

/// Only checks what was typed: the login service has no command that recovers a password.
class ForgetPasswordLayer : public UILayer {
 public:
  bool init() override;

 private:
  void handleConfirm();

  EditBox* name_ = nullptr;
  EditBox* email_ = nullptr;
};

/// Gives the account an e-mail address.
class LinkMailLayer : public UILayer {
 public:
  bool init() override;

 private:
  void handleConfirm();
  void binkMail();

  EditBox* email_ = nullptr;
};
