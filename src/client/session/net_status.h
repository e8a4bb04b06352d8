#pragma once

/// Where the sign-in stands. It decides what the next event of the connection means.
enum class NetStatus {
  None = 0,
  ConnectingToMaster = 1,
  ConnectingForRoles = 2,
  ConnectingToRegister = 3,
  ConnectingToGame = 4,
  LogoutThenGame = 5,  ///< after a new role or a change of role, on the same connection
  ReconnectToGame = 7,
  LogoutThenRegister = 8,
  ReconnectToRegister = 9,
  LoggedOut = 10,
  Background = 11,
  CreateRoleRefused = 12,
  InGame = 13,
  VersionTooOld = 15,
  AccountRefused = 17,
  GameLoginRefused = 18,
  ZoneRefused = 19,
};
