/*
 * Builds the sign-in scene around one visible button, which marks the account as an outside one,
 * holds the connection and hands over to the login bridge. The answer comes back as a session
 * event, not as a return value. The three events listened for share one handler, which covers the
 * screen with a wait layer and tries to enter the last role. A short arming delay guards the
 * social network's handler after an earlier sign-in.
 */
#include "startup/sign_in/main_login_layer.h"

#include "app/global_event.h"
#include "client/client.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/connection_hold.h"
#include "core/constants/events/session.h"
#include "core/random.h"
#include "core/screen.h"
#include "core/store/accounts.h"
#include "core/text.h"
#include "ui/prompt/wait_layer.h"
#include "ui/router/route_table.h"

namespace {

constexpr std::string_view enteringWait = "facebookLoginSuccess";
constexpr int facebookChannel = 800038;
constexpr float armingSeconds = 1;

void chooseOutsideAccount() {
  DataBase::saveAccoutType(accountType::outside);
  // The service's own screen sends the game to the background.
  connectionHold::hold();
}

// An own account counts only when its name is stored too, while the outside type counts by itself.
// Any other type means that nobody has signed in yet.
bool hasSignedInBefore() {
  const int type = DataBase::accoutType();
  return (type == accountType::own && !client().session.accountInfo.account.empty()) || type == accountType::outside;
}

}  // namespace

bool MainLoginLayer::init() {
  if (!initSignIn(SceneId::MainLogin, routeTable().layoutOf(SceneId::MainLogin),
                  {.scale = 1, .drawCostumes = Utility::getRandomCoatArray})) {
    return false;
  }
  onTap("btn_ravo_login", handleRavoLogin);
  setVisible("btn_ravo_login", true);
  setVisible("btn_default_login", false);
  setVisible("btn_facebook_login", false);
  if (Middle::isMorvexChannel() || Utility::toInt(Middle::getChannel()) == facebookChannel) prepareFacebookButton();

  listen(event::facebookLoginSuccess, facebookLoginSuccess);
  listen(event::loginGetRole, facebookLoginSuccess);
  listen(event::registerAccount, facebookLoginSuccess);
  // A first sign-in is armed at once. After an earlier one, taps are ignored until the timer below
  // fires, one second later.
  armed_ = !hasSignedInBefore();
  after("arm", armingSeconds, [this] { armed_ = true; });
  return true;
}

/// It stays hidden, as the social network has no sign-in of its own on this platform.
void MainLoginLayer::prepareFacebookButton() {
  Node* button = node("btn_default_login");
  onTap(button, &MainLoginLayer::handleFacebookLogin);
  // The screen's centre is converted to the parent's coordinates, because a node's x is measured
  // within its parent.
  button->setX(button->parent()->toLocal(Utility::getScreenSize().centre()).x);
}

void MainLoginLayer::handleRavoLogin() {
  chooseOutsideAccount();
  Middle::loginRavo();
}

void MainLoginLayer::handleFacebookLogin() {
  if (!armed_) return;
  chooseOutsideAccount();
  Middle::logoutFB();
  Middle::loginFB();
}

void MainLoginLayer::facebookLoginSuccess() {
  // The wait layer goes up before the attempt and is taken down here only if there is no role to
  // enter. On success it is left standing.
  Utility::addWaitLayer(enteringWait);
  if (!GlobalEvent::enterLastRole()) Utility::removeWaitLayer(enteringWait);
}
