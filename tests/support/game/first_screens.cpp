/*
 * Takes the game from its launch to a role by taps and typing, and gathers the log on the way for
 * `expectNoTraceOf` to search. The steps build on one another: `createRole` launches and passes
 * the sign-in itself, while `enterOrCreateRole` counts on `tapSignIn` having been called. Every
 * way into a role waits for the login event.
 */
#include "tests/support/game/first_screens.h"

#include "client/client.h"
#include "client/session/session.h"
#include "core/constants/events/session.h"
#include "net/web/scrambler.h"
#include "platform/engine/base/service.h"
#include "platform/engine/text/edit_box.h"
#include "screens/home/hub/level_up_layer.h"
#include "startup/menu/main_menu_layer.h"
#include "startup/menu/role_row.h"
#include "startup/menu/server_list_layer.h"
#include "startup/sign_in/main_login_layer.h"

using testing::HasSubstr;
using testing::Not;

FirstScreens::FirstScreens(sandbox::Player player) : Game(player) {
  earlierListener_ = engine::setLogListener([this](std::string_view line) {
    log_.append(line).push_back('\n');
    if (earlierListener_) earlierListener_(line);
  });
}

FirstScreens::~FirstScreens() {
  // Lines logged during the shutdown still reach `log_`. The listener captures `this`, so it must
  // be replaced before the members go.
  engine::shutDownServices();
  engine::setLogListener(earlierListener_);
}

void FirstScreens::tapSignIn() {
  if (waitFor<MainLoginLayer>()) tap("btn_ravo_login");
}

void FirstScreens::reachRoleList() {
  tapSignIn();
  waitFor<ServerListLayer>();
}

// Hears only an event fired after the call, so call it right after the tap that leads to the
// login. When a scene is fading by then, the loading is driven to its end as well.
void FirstScreens::waitForLogin() {
  bool loggedIn = false;
  engine::Object listener;
  subscribe(listener, event::loginSucceed, [&] { loggedIn = true; });
  if (waitUntil([&] { return loggedIn; }) && engine::director().isFading()) driver.finishLoading();
}

void FirstScreens::createRole(Size window) {
  launch(window);
  reachRoleList();
  tap("btn_new");
  makeRole();
}

void FirstScreens::enterOrCreateRole() {
  bool loggedIn = false;
  engine::Object listener;
  subscribe(listener, event::loginSucceed, [&] { loggedIn = true; });
  const auto choosing = [] { return shown<AAccountLayer>() != nullptr; };
  const auto creating = [] {
    // An empty list of roles means a new account only once the account is logged in.
    return client().session.accountLoggedIn && client().session.accountRoles.empty() && shown<MainMenuLayer>();
  };
  // Which of the three comes depends on the account, so they are awaited together. The login is
  // looked at first, since nothing is left to tap once it has come.
  if (!waitUntil([&] { return loggedIn || choosing() || creating(); })) return;
  if (loggedIn) {
    if (engine::director().isFading()) driver.finishLoading();
  } else if (choosing()) {
    tap("AAccountLayer/layer_bg");
    waitForLogin();
  } else {
    makeRole();
  }
}

void FirstScreens::makeRole() {
  fillIn("input_bg", "Sigrun");
  tap("btn_create");
  waitForLogin();
}

void FirstScreens::fillIn(std::string_view background, std::string_view text) {
  const auto boxes = sandbox::allShown<EditBox>(nodeNamed(background));
  ASSERT_EQ(boxes.size(), 1u) << background;
  tap(boxes.front());
  // One backspace for each byte held, then the new text: over "abc", three backspaces, "Sigrun"
  // and a newline.
  type(std::string(boxes.front()->text().size(), '\b').append(text) + "\n");
}

void FirstScreens::expectNoTraceOf(std::string_view secret) const {
  // The login service's scrambling is undone by anyone who knows it, so it hides nothing either.
  for (const std::string& trace : {std::string(secret), DataEDCode::encode(secret)}) {
    EXPECT_THAT(log_, Not(HasSubstr(trace)));
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
      if (file.is_regular_file()) {
        EXPECT_THAT(folder.read(file.path().string()), Not(HasSubstr(trace))) << file.path();
      }
    }
  }
}

void FirstScreens::confirmNewLevels() {
  // The wait precedes the first check too, so that a notice about to open is not missed.
  for (wait(1); shown<LevelUpLayer>(); wait(1)) {
    tap("btn_confirm");
    settle();
  }
}
