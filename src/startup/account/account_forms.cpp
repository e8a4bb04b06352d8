/*
 * Runs the pop-ups for registering, changing a password, recovering one and linking an address.
 * Each init loads its layout first, because the fields are laid over that layout's nodes, and then
 * binds the buttons. A confirm handler runs the checks of the form namespace, which show at most
 * one warning, and goes on only when they pass. Registration stays open until its success event
 * arrives, while the password and address forms close as soon as their request is sent.
 */
#include "startup/account/account_forms.h"

#include "client/client.h"
#include "client/session/session_requests.h"
#include "core/constants/events/session.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"

using namespace form;

bool AccountRegister::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::AccountRegister))) return false;
  credentials_ = Credentials::addTo(*this);
  passwordAgain_ = addPasswordField(*this, "input_psw2bg", "input_pwd2");
  email_ = addField(*this, "input_emailbg", "input_mail");
  onTap("btn_register", &AccountRegister::handleRegister);
  onTap("btn_close", &AccountRegister::handleClose);
  onTap("btn_cancel", &AccountRegister::handleClose);
  listen(event::registerAccount, &AccountRegister::event_register_success);
  return true;
}

void AccountRegister::handleRegister() {
  // The passwords are compared only once name and password are filled, so one tap never brings two
  // warnings. The e-mail address is not checked and may be sent empty.
  if (!credentials_.complete() || !passes({repeated(credentials_.password, passwordAgain_)})) return;
  // The account is kept before the request goes out, without waiting for the answer.
  credentials_.keepForNextLogin();
  SessionRequests::sendAccountRegister(credentials_.name->text(), credentials_.password->text(), email_->text());
}

void AccountRegister::event_register_success() {
  Utility::showWarningWithKey("register_succeed");
  handleClose();
}

bool ChangePawLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ChangePassword))) return false;
  name_ = addField(*this, "input_namebg", "input_name");
  oldPassword_ = addPasswordField(*this, "input_oldpswbg", "input_old_pwd");
  newPassword_ = addPasswordField(*this, "input_pswbg", "input_new_pwd");
  newPasswordAgain_ = addPasswordField(*this, "input_psw2bg", "input_new_pwd2");
  onTap("btn_confirm", &ChangePawLayer::handleConfirm);
  onTap("btn_close", &ChangePawLayer::handleClose);
  onTap("btn_cancel", &ChangePawLayer::handleClose);
  return true;
}

void ChangePawLayer::handleConfirm() {
  // The order of the checks decides which warning appears: with every box empty, the player is
  // told of the missing name.
  if (!passes({nameGiven(name_), passwordGiven(oldPassword_), passwordGiven(newPassword_),
               repeated(newPassword_, newPasswordAgain_)})) {
    return;
  }
  SessionRequests::sendAccountEditPwd(oldPassword_->text(), newPassword_->text());
  handleClose();
}

bool ForgetPasswordLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ForgetPassword))) return false;
  name_ = addField(*this, "input_namebg", "input_name");
  email_ = addField(*this, "input_emailbg", "input_mail");
  onTap("btn_confirm", &ForgetPasswordLayer::handleConfirm);
  onTap("btn_close", &ForgetPasswordLayer::handleClose);
  onTap("btn_cancel", &ForgetPasswordLayer::handleClose);
  return true;
}

void ForgetPasswordLayer::handleConfirm() { passes({nameGiven(name_), filled(email_, "mail_empty")}); }

bool LinkMailLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LinkMail))) return false;
  email_ = addField(*this, "input_namebg", "input_mail");
  onTap("btn_confirm", &LinkMailLayer::handleConfirm);
  onTap("btn_close", &LinkMailLayer::handleClose);
  return true;
}

void LinkMailLayer::handleConfirm() {
  if (!passes({filled(email_, "mail_empty")})) return;
  // The address is shown back to the player, and the request is sent only from the callback of
  // that prompt.
  Utility::showConfirmCallFun(word("warningWord.plist", "mail_confirm", email_->text()),
                              {*this, &LinkMailLayer::binkMail});
}

void LinkMailLayer::binkMail() {
  SessionRequests::sendAccounBindMail(email_->text());
  handleClose();
}
