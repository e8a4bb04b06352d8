/*
 * Runs the main menu, where a player creates a role or goes on to an existing one. `init`
 * decorates the layout, binds buttons and session events, proposes a name and a server, and builds
 * the carousel, whose callbacks hide and describe the costume. Creating a role hands name and
 * costume to `SessionControl`, and a failure event brings the menu back to its editable state. The
 * login button depends on whether a server is connected: it either returns to the game or signs
 * in, with the result deciding between the role list and a warning.
 */
#include "startup/menu/main_menu_layer.h"

#include "client/client.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/constants/events/session.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/words.h"
#include "startup/account/form.h"
#include "startup/scrolling_text.h"
#include "ui/figure/action_file.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

namespace {

constexpr int longestName = 12;
constexpr Color descriptionColor{119, 51, 0};

// Why there is no role list.
constexpr int wrongPassword = 7;
constexpr int unknownUser = 12;

constexpr std::string_view waterAction = "ui-xuanrenjiemian.act", light = "ui-huangseguangxian.act",
                           stars = "ui-piaoxing.act";
constexpr std::string_view glow = "ui-xuanrenjiemian-guang.act", nameFlash = "ui-xuanrenmingzi.act";

Owned<ActionSprite> looping(std::string_view file, float scaleX = 1, float scaleY = 1) {
  auto effect = ActionSprite::spriteWithActionFile(file);
  effect->setScale(scaleX, scaleY);
  effect->playAni(PlayMode::Loop);
  return effect;
}

}  // namespace

Owned<Scene> MainMenuLayer::scene() {
  // The state is entered before the screen exists, so `init` already runs under it.
  SessionControl::enterSceneState(SceneState::MainMenu);
  return Utility::createScene(createScreen<MainMenuLayer>());
}

void MainMenuLayer::preload(PreloadList& list) {
  for (const std::string_view file : {waterAction, light, stars, glow, nameFlash}) list.addActionFile(file);
  list.addImages({std::string(form::fieldBackground)});
  CostumeCarousel::preload(list);
  // The menu is built in one frame, so what its building would read and decode first is done in the frames before.
  list.addStep([] {
    for (const std::string_view file : {waterAction, light, stars, glow, nameFlash}) {
      ActionFile::of(std::string(file))->decodeAnimations();
    }
    return true;
  });
  list.addStep([] {
    // A look-up reads the whole file.
    for (const std::string_view file : {"coatName.plist", "coatDes.plist"}) findWord(file, {});
    return true;
  });
}

bool MainMenuLayer::init() {
  // Stays in force until `onCleanUp` passes -1.
  SessionControl::showSignInScreen(static_cast<int>(SceneId::MainMenu));
  Utility::playSoundBg("home.mp3", 0.5f, true);
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::MainMenu))) return false;
  decorate();
  nameBox_ = form::addField(*this, "input_bg", "input_gamename");
  nameBox_->setMaxCharacters(longestName);

  onTap("btn_create", &MainMenuLayer::handleCreateRole);
  onTap("btn_ran_name", &MainMenuLayer::handleRanName);
  onTap("btn_server", &MainMenuLayer::handleServer);
  bindLoginButton();
  listen(event::registerFail, registerFail);
  listen(event::choosedServer, &MainMenuLayer::refreshServerInfo);
  listen(event::loginGetRole, &MainMenuLayer::enterServerAccountLayer);
  listen(event::createRoleFail, &MainMenuLayer::event_create_role_fail);

  // Needs `nameBox_`, and also leaves the create and login buttons enabled.
  drawName();
  refreshServerInfo();
  // `build` calls `onRest` before it returns, so the first costume is described here without a
  // turn.
  carousel_.build(*this, {.onTurn = [this] { hideCostumeName(); }, .onRest = [this] { describeCostume(); }});
  Middle::setPlatFormButtonVisible(false);
  return true;
}

void MainMenuLayer::onCleanUp() { SessionControl::showSignInScreen(-1); }

void MainMenuLayer::decorate() {
  Node* background = node("layer_bg");
  // Stretches the width alone to fill the screen: a background 800 wide on a screen of 1200 gets
  // the factor 1.5.
  background->setScaleX(safeRatio(Utility::getScreenSize().width, background->width()));

  // A main menu may leave any of its decorations out, as the one at dusk leaves out the water.
  if (Node* water = find("water_bg")) Utility::addChildInCenterPos(water, looping(waterAction));
  if (Node* front = find("light_pre")) Utility::addChildInCenterPos(front, looping(light, 2, 0.8f));
  if (Node* back = find("light_back")) {
    Utility::addChildInCenterPos(back, looping(light, 1.8f, 1.4f));
    Utility::addChildByAnchorPos(back, looping(stars), anchor::centre, {0, -100});
  }
  if (Node* above = find("light_up")) {
    // The glow becomes a sibling of its marker, at the same position, rather than its child.
    above->parent()->addChild(looping(glow))->setPosition(above->position());
  }
}

// With a connection the player came from the game, and the button leads back there. Without one it
// signs in, and the first attempt starts at once, without a tap.
void MainMenuLayer::bindLoginButton() {
  if (client().isServerConnected()) {
    setText("lab_login", word("btnWord.plist", "btn_back"));
    return onTap("btn_login", handleEnterHome);
  }
  setText("lab_login", word("btnWord.plist", "btn_use_accout"));
  onTap("btn_login", &MainMenuLayer::handleLogin);
  // Set before the first report, which `report` would otherwise drop.
  reports_ = true;
  report("enter_mainmenu");
  handleLogin();
}

void MainMenuLayer::report(std::string_view analyticsEvent) const {
  if (reports_) Middle::setFlurryEvent(analyticsEvent);
}

// Keeps the last sideways movement that was not zero, so the final direction counts: movements of
// 6, -2 and 0 leave -2, and lifting the finger turns the carousel left.
void MainMenuLayer::onTouchMoved(const Touch& touch) {
  if (!getSeletedcreate() && touch.delta().x != 0) swipe_ = touch.delta().x;
  UILayer::onTouchMoved(touch);
}

void MainMenuLayer::onTouchEnded(const Touch& touch) {
  // A swipe that comes too early is forgotten, or it would turn the carousel under the next tap on a button.
  if (const float swipe = std::exchange(swipe_, 0); swipe != 0) carousel_.rotate(swipe > 0 ? 1 : -1);
  UILayer::onTouchEnded(touch);
}

void MainMenuLayer::hideCostumeName() {
  Node* frame = node("name_bg");
  frame->setVisible(false);
  // The flash hangs on the frame's parent, since a child of the hidden frame would not be drawn.
  // Its position is therefore converted to the parent's space.
  ActionSprite* flash = frame->parent()->addChild(ActionSprite::spriteWithActionFile(nameFlash));
  flash->setPosition(Utility::getPositionInDesNode(frame->parent(), frame, anchor::bottom));
  flash->playAni(PlayMode::Stored);
}

// One key, the first coat's item id plus the chosen coat id, finds the name and the type; with
// "_des" added it finds the long description.
void MainMenuLayer::describeCostume() {
  const std::string coat = std::to_string(itemId::firstCoat + carousel_.chosenCoatId());
  setText("lab_name", Utility::getCoatName(coat));
  setText("lab_type", word("coatDes.plist", coat));
  showScrollingText(dynamic_cast<ScrollList*>(node("node_role_des")), word("coatDes.plist", coat + "_des"),
                    descriptionColor);
  setVisible("name_bg", true);
}

void MainMenuLayer::refreshServerInfo() {
  const SessionState& session = client().session;
  // An id of 0 means that no server is chosen yet. The default server is taken, or the last of the
  // list if none is marked; with an empty list nothing is chosen.
  if (session.loginServerId == 0 && !session.servers.empty()) {
    const ServerInfo* suggested = findBy(session.servers, &ServerInfo::isDefault, true);
    SessionControl::chooseServer(suggested ? suggested->id : session.servers.back().id);
  }
  // Reads the id again through the reference, after a possible choice above. The label keeps its
  // text if the server is not found.
  if (const auto server = session.getServerById(session.loginServerId)) setText("lab_server", server->name);
}

void MainMenuLayer::drawName() {
  const std::string first = Utility::getWordRanKey("fistname.plist");
  nameBox_->setText(first + Utility::getWordRanKey("secondname.plist"));
  // Any new name also ends the waiting for a creation, which `event_create_role_fail` relies on.
  setCreating(false);
}

// Blocks a second creation or a login while a role is being registered.
void MainMenuLayer::setCreating(bool creating) {
  setEnabled("btn_create", !creating);
  setEnabled("btn_login", !creating, false);
}

void MainMenuLayer::handleRanName() {
  report("click_random_name");
  drawName();
}

void MainMenuLayer::handleServer() {
  report("click_server_list");
  openPopupOn(*this, LayerId::ServerList);
}

void MainMenuLayer::handleLogin() {
  report("click_login");
  // Without a platform user id the platform's own login comes first; with one, the master server
  // can be contacted directly.
  Middle::getUseridRavo().empty() ? Middle::loginRavo() : Connection::connectToMasterServer(true);
}

void MainMenuLayer::handleCreateRole() {
  report("click_create_role");
  // An empty name ends the attempt before the session is touched.
  if (!form::passes({form::filled(nameBox_, "role_name_empty")})) return;
  SessionControl::nameNewRole(nameBox_->text(), carousel_.chosenCoatId());
  SessionControl::enterSceneState(SceneState::CreateRole);

  // An outside account registers with the platform's user id and time stamp, which are saved
  // first. If the platform is not signed in, the method ends here and no registration starts.
  if (DataBase::accoutType() == accountType::outside) {
    if (!Middle::isLoginRavo()) return Middle::logoutRavo();
    Connection::saveAccountInfo(Middle::getUseridRavo(), Middle::getTimestampRavo());
  }
  // In this order, because a server that takes no roles is refused before `startRegister` returns.
  setCreating(true);
  SessionControl::startRegister();
}

void MainMenuLayer::handleEnterHome() {
  // The player may have picked another server in this menu, so the one where the current role
  // lives is chosen again before going home.
  SessionControl::chooseServer(client().session.loginRoleServerId);
  openScene(SceneId::Home);
}

// Only 0 is a success. Codes without a case of their own get the general login warning.
void MainMenuLayer::enterServerAccountLayer(int result) {
  switch (result) {
    case 0: return openPopupOn(*this, LayerId::RoleList);
    case wrongPassword: return Utility::showWarningWithKey("account_pwd_wrong");
    case unknownUser: return Utility::showWarningWithKey("no_user");
    default: return Utility::showWarningWithKey("login_fail");
  }
}

// Takes back what `handleCreateRole` set: the scene state returns to the menu, and `drawName`
// offers another name and enables the buttons.
void MainMenuLayer::event_create_role_fail() {
  SessionControl::enterSceneState(SceneState::MainMenu);
  drawName();
}

void MainMenuLayer::registerFail(const std::string& reason) {
  // The reason that comes with the event is appended unchanged to the translated opening.
  Utility::showWarning(word("warnWord.plist", "register_fail") + reason);
}
