/*
 * Runs the three pop-ups that sign in to an existing account. They share initForm, which fills in
 * the remembered account and binds the common buttons, and differ in what the login button does
 * and which events they wait for. A pop-up stays open after the tap and closes when its event
 * arrives, so a failed attempt can be corrected in place.
 */
#include "startup/account/login_layers.h"

#include "client/client.h"
#include "client/session/session.h"
#include "client/session/session_requests.h"
#include "core/bridge/middle.h"
#include "core/constants/events/session.h"
#include "core/launch_settings.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

bool AccountLoginForm::initForm(std::string_view layoutFile) {
  if (!initLayerWithMapFile(layoutFile)) return false;
  credentials_ = form::Credentials::addRememberedTo(*this);
  onTap("btn_close", &AccountLoginForm::handleClose);
  // The handler is virtual, so the same binding reaches the login of whichever pop-up is open.
  onTap("btn_login", &AccountLoginForm::handleLogin);
  onTap("btn_forget_pwd", handleForgetPwd);
  return true;
}

void AccountLoginForm::sendAccountLogin() const {
  // An incomplete form has already shown its warning by the time this is false, and nothing is
  // sent.
  if (credentials_.complete())
    SessionRequests::sendAccountLogin(credentials_.name->text(), credentials_.password->text());
}

void AccountLoginForm::handleForgetPwd() { Middle::openUrl(launchSettings().siteUrl + "/getaccount.php"); }

bool LoginLayer::init() {
  if (!initForm(routeTable().layoutOf(LayerId::Login))) return false;
  listen(event::connectGetRole, &LoginLayer::handleClose);
  listen(event::loginFail, [] { Utility::showWarningWithKey("login_fail"); });
  return true;
}

bool AccountLoginAndRegister::init() {
  if (!initForm(routeTable().layoutOf(LayerId::AccountLoginAndRegister))) return false;
  onTap("btn_register", &AccountLoginAndRegister::handleRegister);
  listen(event::logigAccuont, &AccountLoginAndRegister::event_loginSuccess);
  return true;
}

void AccountLoginAndRegister::handleLogin() {
  // With an account already logged in, the request goes over the session in use; otherwise the
  // sign-in starts with a new connection.
  client().session.accountLoggedIn ? sendAccountLogin() : credentials().signIn();
}

void AccountLoginAndRegister::handleRegister() {
  openPopup(LayerId::AccountRegister, PopupOpenStyle::Dim);
  handleClose();
}

void AccountLoginAndRegister::event_loginSuccess() {
  openPopup(LayerId::AccountSet, PopupOpenStyle::Pop);
  handleClose();
}

bool BindAccount::init() {
  if (!initForm(routeTable().layoutOf(LayerId::BindAccount))) return false;
  setText("lab_btnword", word("btnWord.plist", "btn_continue_game"));
  listen(event::logigAccuont, &BindAccount::event_loginSuccess);
  return true;
}

void BindAccount::event_loginSuccess() {
  Utility::showWarningWithKey("bindaccount_succeed");
  handleClose();
}
