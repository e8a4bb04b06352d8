/*
 * Shows the settings screen and carries out what its buttons ask. At the start it fits the layout
 * to the kind of account, hiding and moving buttons, and then binds handlers and fills in names
 * and switches. Switch handlers write to the stored settings and call refreshSwitches, which
 * redraws all the marks from there, so the screen keeps no copy of its own. Changing the account
 * or linking an address may need an answer from the server first, and the next pop-up is then
 * opened by an event.
 */
#include "startup/account/account_set_layer.h"

#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/player_queries.h"
#include "client/session/session.h"
#include "client/session/session_requests.h"
#include "core/bridge/middle.h"
#include "core/constants/events/session.h"
#include "core/store/data_base.h"
#include "core/store/settings.h"
#include "platform/engine/audio/audio.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"

namespace {

constexpr Color nameColor{255, 199, 1};
constexpr float nameGap = 10;
constexpr int textSize = 20;
// Taking one button out of an evenly spaced row leaves it off centre by half the distance between
// two buttons.
constexpr float halfSwitchPitch = 70;

bool hasOutsideAccount() { return DataBase::accoutType() == accountType::outside; }

// The action is a plain function without an owner, which is why the handlers passed here are
// static.
void confirmFirst(std::string_view key, void (*action)()) { Utility::confirmPrice(key, Callback::unowned(action)); }

}  // namespace

bool AccountSetLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::AccountSet))) return false;
  for (const char* ofOtherStores : {"btn_exit", "btn_bug91", "layer_91"}) setVisible(ofOtherStores, false);
  chooseAccountPanel();
  if (hasOutsideAccount()) dropOwnAccountButtons();
  dropCutSceneSwitch();

  bindButtons();
  listen(event::gameGetRole, &AccountSetLayer::enterAccount);
  // The button for linking an address only sends a request; the pop-up waits for this event.
  listen(event::bindMail, [] { openPopup(LayerId::LinkMail, PopupOpenStyle::Dim); });
  showNames();
  refreshSwitches();
  return true;
}

void AccountSetLayer::chooseAccountPanel() {
  // An empty account name means that the role is played without an account, and only then are the
  // buttons for binding and registering bound.
  const bool hasAccount = !client().player.loginVars.account.empty();
  setVisible("layer_ios", hasAccount);
  setVisible("layer_no_account", !hasAccount);
  if (hasAccount) return;
  onTap("btn_bind_accout", [this] { leaveFor(LayerId::BindAccount); });
  onTap("btn_register", [this] { leaveFor(LayerId::AccountRegister); });
}

/// The publisher keeps the password and the address. Each button stands in a holder, and the others close ranks.
void AccountSetLayer::dropOwnAccountButtons() {
  const auto holderOf = [this](std::string_view button) { return node(button)->parent(); };
  holderOf("btn_change_pwd")->setVisible(false);
  holderOf("btn_link_mail")->setVisible(false);
  // The order matters: the logout button takes the place of the change button before that one
  // moves on to the place of the link button. The other way round, both would end up on the same
  // spot.
  holderOf("btn_logout")->setPosition(holderOf("btn_change_account")->position());
  holderOf("btn_change_account")->setPosition(holderOf("btn_link_mail")->position());
}

void AccountSetLayer::dropCutSceneSwitch() {
  setVisible("btn_cg", false);
  for (const char* name : {"btn_sound", "btn_background", "btn_power"}) {
    Node* button = node(name);
    // The remaining three move right by the same amount, so a button at x 200 goes to 270.
    button->setX(button->x() + halfSwitchPitch);
  }
}

void AccountSetLayer::bindButtons() {
  onTap("btn_close", &AccountSetLayer::handleClose);
  onTap("btn_change_pwd", [] { openPopup(LayerId::ChangePassword, PopupOpenStyle::Dim); });
  onTap("btn_link_mail", SessionRequests::sendAccounGetMail);
  onTap("btn_change_account", &AccountSetLayer::handleChangeAccount);
  onTap("btn_change_account_91", &AccountSetLayer::handleChangeAccount);
  onTap("btn_about", handleAbout);
  onTap("btn_logout", handleLogout);
  onTap("btn_exit", [] { confirmFirst("restart_game", exitGame); });
  onTap("btn_clear", [] { confirmFirst("clear_record", clearRecord); });
  onTap("btn_sound", &AccountSetLayer::handleSoundSwitch);
  onTap("btn_background", &AccountSetLayer::handleBackGroundSwitch);
  onTap("btn_power", &AccountSetLayer::handlePowerSwitch);
  onTap("btn_cg", &AccountSetLayer::handleCGSwitch);
}

void AccountSetLayer::showNames() {
  using Utility::refreshNodeWithString;
  refreshNodeWithString(node("lab_version"), " " + Middle::getBundShortleVersion(), 0, engine::color::white, textSize);
  const std::string account = hasOutsideAccount() ? Utility::getCurName() : client().player.loginVars.account;
  refreshNodeWithString(node("lab_cur_account"), account, nameGap, nameColor, textSize);
  // The server may not be in the list, and then its label is left as the layout has it.
  if (const auto server = client().session.getServerById(client().session.loginRoleServerId)) {
    refreshNodeWithString(node("lab_cur_server"), server->name, nameGap, nameColor, textSize);
  }
}

// Each mark that says "off" is visible while its setting is false, except the one for power.
void AccountSetLayer::refreshSwitches() {
  const Settings& settings = DataBase::settings();
  setVisible("sound_off", !settings.isSound);
  setVisible("background_off", !settings.isBackground);
  // The button stands for saving power, which is off while the screen is kept awake.
  setVisible("btn_power_off", settings.isPower);
  setVisible("btn_cg_off", !settings.isOpenCG);
}

// The next screen is opened before this one closes. The role list opens plainly, any other screen
// with the dimmed style.
void AccountSetLayer::leaveFor(LayerId next) {
  openPopup(next, next == LayerId::RoleList ? PopupOpenStyle::Plain : PopupOpenStyle::Dim);
  handleClose();
}

void AccountSetLayer::enterAccount() { leaveFor(LayerId::RoleList); }

void AccountSetLayer::handleChangeAccount() {
  SessionControl::forgetTombNews();
  // Roles that are already known lead straight to the role list. Otherwise an outside account that
  // is signed in asks for them, and the event gameGetRole brings the player to the same list
  // later.
  if (!client().session.accountRoles.empty()) return enterAccount();
  if (hasOutsideAccount() && Middle::isLoginRavo()) SessionRequests::sendAccountRole();
}

void AccountSetLayer::handleAbout() {
  const std::string channel = Middle::getChannel();
  if (channel == "32") return Utility::showWarningWithKey("about_telecom");
  // Channels "266" and "120" share one text, "32" has its own, and the rest get the general one.
  Utility::showWarningWithKey(channel == "266" || channel == "120" ? "about_moblie" : "about");
}

void AccountSetLayer::handleLogout() {
  // The account type is asked here, before the last step sets it to none; after that the outside
  // service would no longer be told of the logout.
  if (hasOutsideAccount()) Middle::logoutRavo();
  SessionControl::logout();
  Connection::clearAccountInfo();
  DataBase::saveAccoutType(accountType::none);
}

void AccountSetLayer::clearRecord() {
  // The name is copied before anything is cleared and put back after the logout, so the player
  // loses the record but not the account name.
  const std::string account = client().session.accountInfo.account;
  DataBase::clearRecord();
  handleLogout();
  Connection::keepAccountName(account);
}

void AccountSetLayer::exitGame() {
  Middle::restartGame();
  Middle::exitGame();
}

void AccountSetLayer::handleSoundSwitch() {
  DataBase::switchSound(!DataBase::settings().isSound);
  refreshSwitches();
  // The setting is read again after the switch, so the new state is what gets reported.
  Middle::setFlurryEvent("system_set_sound", "on", DataBase::settings().isSound);
}

void AccountSetLayer::handleBackGroundSwitch() {
  // The music's actual volume decides, not the stored setting: at volume 0 the tap turns it on, at
  // any other it turns it off.
  DataBase::switchMusic(engine::audio().musicVolume() == 0);
  refreshSwitches();
  Middle::setFlurryEvent("system_set_bgsound", "on", DataBase::settings().isBackground);
}

void AccountSetLayer::handlePowerSwitch() {
  DataBase::switchPower(!DataBase::settings().isPower);
  refreshSwitches();
}

void AccountSetLayer::handleCGSwitch() {
  DataBase::switchCutScene(!DataBase::settings().isOpenCG);
  refreshSwitches();
}
