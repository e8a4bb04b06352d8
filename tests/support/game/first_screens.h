#pragma once

#include <string>
#include <string_view>

#include "platform/engine/base/log.h"
#include "tests/support/game/game.h"

/// The game from its launch on, for a player who goes through its first screens by hand.
class FirstScreens : public Game {
 protected:
  explicit FirstScreens(sandbox::Player player = sandbox::Player::Veteran);
  ~FirstScreens() override;

  /// From the launch, or a log-out, to the tap on the sign-in button.
  void tapSignIn();
  /// On to the main menu, with the list of roles over it.
  void reachRoleList();
  /// Until the game server has accepted a role, and whatever scene that leads to is there.
  void waitForLogin();
  /// Launches, and makes a role called Sigrun by touch; the tutorial follows.
  void createRole(Size window = {960, 640});
  /// After `tapSignIn`: into the role that the game enters by itself, or else the first of the account's list, or, for
  /// an account that has none yet, a new one made by touch.
  void enterOrCreateRole();

  /// Confirms each level that a fight brought, one notice after the other, until none is left: a notice may come
  /// behind another, and one tap given before a notice takes taps would leave it there.
  void confirmNewLevels();

  /// Replaces what the edit box on that node holds.
  void fillIn(std::string_view background, std::string_view text);
  static std::string warningWord(std::string_view key) { return word("warningWord.plist", key); }

  /// Fails when the log, or any file of the writable folder, holds the text.
  void expectNoTraceOf(std::string_view secret) const;

 private:
  /// On the main menu, as a role without a name yet.
  void makeRole();

  std::string log_;
  engine::LogListener earlierListener_;
};
