/*
 * Builds on the shared sign-in screen and shows one of two panels: start with the stored account,
 * or fill in the entry form. Starting connects with the stored account, while the form's buttons
 * sign in through the credentials fields or open a popup. The session events for a received role
 * and for a registered account both lead into the last role.
 */
#include "startup/sign_in/main_login_ko_layer.h"

#include "app/global_event.h"
#include "client/client.h"
#include "client/session/session.h"
#include "core/constants/events/session.h"
#include "core/random.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

bool MainLoginKOLayer::init() {
  if (!initSignIn(SceneId::MainLoginKO, routeTable().layoutOf(SceneId::MainLoginKO),
                  {.scale = 0.8f, .drawCostumes = Utility::getRandomArray})) {
    return false;
  }
  // An empty stored account name opens the entry form at once, as there is nothing to start with.
  showEntryPanel(client().session.accountInfo.account.empty());
  credentials_ = form::Credentials::addRememberedTo(*this);

  onTap("btn_start_game", handleStartGame);
  onTap("btn_switch_account", &MainLoginKOLayer::handleSwitchAccount);
  onTap("btn_login", &MainLoginKOLayer::handleLogin);
  onTap("btn_register", &MainLoginKOLayer::handleRegister);
  onTap("btn_forget_pwd", &MainLoginKOLayer::handleForgetPassword);
  onTap("btn_change_pwd", &MainLoginKOLayer::handleChangePassword);
  listen(event::loginGetRole, loginSuccess);
  listen(event::registerAccount, loginSuccess);
  return true;
}

// The two panels exclude each other, so both are set on each call.
void MainLoginKOLayer::showEntryPanel(bool shown) {
  setVisible("layer_mainlogin", !shown);
  setVisible("layer_login", shown);
}

void MainLoginKOLayer::handleStartGame() {
  const SessionState& session = client().session;
  // Without a stored account the tap does nothing: no login is kept and no connection starts.
  if (session.accountInfo.account.empty()) return;
  SessionControl::keepRoleLogin(session.accountInfo.account, session.accountInfo.accountPassword);
  Connection::connectToMasterServer(true);
}

void MainLoginKOLayer::handleRegister() { openPopupOn(*this, LayerId::RegisterProtocolKO, PopupOpenStyle::Dim); }

void MainLoginKOLayer::handleForgetPassword() { openPopupOn(*this, LayerId::ForgetPassword, PopupOpenStyle::Dim); }

void MainLoginKOLayer::handleChangePassword() { openPopupOn(*this, LayerId::ChangePassword, PopupOpenStyle::Dim); }

void MainLoginKOLayer::loginSuccess() { GlobalEvent::enterLastRole(); }
