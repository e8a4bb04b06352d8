#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/client.h"
#include "core/words.h"
#include "sandbox/server/practice_server.h"
#include "tests/support/ui/stage.h"
#include "ui/router/router.h"

/// The whole game beside a practice server, not launched yet. Virtual time waits for the sockets.
class Game : public Stage {
 protected:
  explicit Game(sandbox::Player player = sandbox::Player::Veteran);
  ~Game() override;

  sandbox::PracticeServer server;

  /// Starts the game as the Java side would; the start screen follows.
  void launch(Size window = {960, 640});
  /// Ends the game, and leaves the device and the server ready for another launch.
  void quit();
  /// Quits and launches again, on the same writable folder and server.
  void relaunch();
  /// Launches and enters the game as the veteran, over real sockets but past every screen. It ends on an empty scene.
  void signIn(Size window = {960, 640});

  /// Steps until nothing is on the wire and no scene is changing, however long a chain of requests that takes.
  void settle();
  /// The server says this unasked, and the client handles it. Unless it says otherwise, "ret" is 0.
  /// The text is in the language of the answer files: `receive("well.draw", R"({"list": ["@sword"]})")`.
  void receive(std::string_view command, std::string_view json);
  /// The same with the command's sample answer.
  void receive(std::string_view command);
  /// The server changes these of the player's variables, and the client hears of it.
  void setVariables(const sfs::Object& variables);
  /// The parameters of the last request of that command; after a failure, none when there was no request.
  sfs::Object lastRequest(std::string_view command);

  /// These go through the router, and wait until the screen is there and has heard from the server.
  void open(SceneId id, SceneId origin = SceneId::None, RouteArgument argument = {});
  void open(LayerId id, RouteArgument argument = {});
  /// Opens the pop-up beside `father`, which is its father.
  void openOver(Node& father, LayerId id);

  /// Every event fired since the last call, in order, with any number other than 0 or text that it carried:
  /// "refresh_bag", "buy:3". A false or 0 shows as the bare name.
  std::vector<std::string> firedEvents() { return std::exchange(fired_, {}); }

  /// One row of a table of refusals.
  struct Refused {
    std::string_view command;
    int code;
    /// A key of "warningWord.plist", or of "infoWord.plist" for a banner. "error0" is the common warning with its code,
    /// and no key is no message at all.
    std::string_view wordKey;
    std::vector<std::string> events = {};
  };
  void expectRefusals(const std::vector<Refused>& table);

 private:
  void connectToServer();

  std::vector<std::string> fired_;
};

/// The veteran in the game, with no screen to react: for the model, requests, handlers and widgets.
class SignedIn : public Game {
 protected:
  explicit SignedIn(sandbox::Player player = sandbox::Player::Veteran) : Game(player) { signIn(); }
};

/// The veteran on the home screen.
class Veteran : public SignedIn {
 protected:
  Veteran() { open(SceneId::Home); }
};
