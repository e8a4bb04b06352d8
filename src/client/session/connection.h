#pragma once

#include <string>

#include "client/session/net_status.h"

/// What anyone may ask of the connection to the game server. Before the first connection there is no client: nothing
/// is connected.
struct ConnectionStatus {
  static bool isServerConnected();
  static bool isSFClientConnected() { return isServerConnected(); }
  /// "host:port"; empty without a client.
  static std::string getServerAddress();

  static std::string getDeviceId();
  static std::string getMacAddress();
};

/// The connection to the game server and the saved account, as the rest of the game changes them. Before the first
/// connection there is no client, and nothing changes.
struct Connection : ConnectionStatus {
  /// For how long a dropped connection is tried again before it counts as lost; 0 for not at all.
  static void setReconnectSecond(int seconds);
  static void disconnectServer();
  static void setNetStatus(NetStatus status);

  /// Connects for the server's game zone, or for its registration zone to create a role.
  static void connectToGameServerById(int serverId, bool isRegister);
  /// Asks the login service for the account's roles, or else for the servers.
  static void connectToMasterServer(bool wantsRoles);

  /// Another account than the one held first clears that one's data.
  static void saveAccountInfo(std::string account, std::string password);
  /// Backs the account up, then forgets it and its last role, on disk too.
  static void clearAccountInfo();
  /// The account's name alone, for the sign-in screen to offer again after its record was cleared.
  static void keepAccountName(std::string account);
  /// Takes over the account with which the social network has just signed the player in.
  static void loginFBSuccess();
};
