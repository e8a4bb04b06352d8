#pragma once

#include <string>

enum class SceneState;

/// Entering, leaving and changing roles, and what the connection does while the app is away.
struct SessionControl {
  /// Disconnects and goes back to the sign-in screen.
  static void logout();
  /// Enters the chosen role: over the same connection if its server lives at the same address.
  static void changeRole();
  /// Has the login service create the role that the player has named, unless the chosen server takes none.
  static void startRegister();
  /// Forgets a role of the account.
  static void deleteRole(int serverId, int userId);
  /// Forgets the news from the tombs, which the next account's roles must not see.
  static void forgetTombNews();
  /// Writes down what the next start needs to come back to this role.
  static void saveLastLogin();

  /// What the screens of the way in choose for the next sign-in: the server, the role or account it speaks for with
  /// its password, and the name and coat of a role to be made.
  static void chooseServer(int serverId);
  static void keepRoleLogin(std::string id, std::string password);
  static void nameNewRole(std::string name, int coatId);
  /// How far the way in has come, as its screens tell it, and which of its screens is on show (-1 for none), for the
  /// replies that come meanwhile.
  static void enterSceneState(SceneState state);
  static void showSignInScreen(int sceneId);

  /// On the home screen the connection is given up while the app is in the background, and made anew on its return.
  static void appResignActive();
  static void appBecomeActive();
};
