#pragma once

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
  /// Writes down what the next start needs to come back to this role.
  static void saveLastLogin();

  /// On the home screen the connection is given up while the app is in the background, and made anew on its return.
  static void appResignActive();
  static void appBecomeActive();
};
