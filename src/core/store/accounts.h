#pragma once

#include <string>
#include <string_view>

namespace accountType {
inline constexpr int none = 0;
/// The publisher's account, or the social network's.
inline constexpr int outside = 1;
/// The game's own, with a name and a password.
inline constexpr int own = 2;
}  // namespace accountType

/// How the player signs in.
inline int g_sys_iAccoutType = accountType::none;
/// The account that was last signed out of, to fill the sign-in screens with.
inline std::string g_sys_sAccout;
inline std::string g_sys_sPasswd;

/// What it takes to enter the game again as the last role.
struct LastLogin {
  int serverId = 0;
  std::string roleId;
  std::string rolePassword;
  std::string zoneName;
  std::string zoneIp;
  int zonePort = 0;
  std::string account;
  std::string accountPassword;
};

// Passwords are sealed on the way to the disk; one that cannot be opened reads as empty.
namespace DataBase {

/// Both also set `g_sys_iAccoutType`.
void saveAccoutType(int type);
int readAccoutType();

/// Replaces all that was kept of the last login.
void saveLastLogin(const LastLogin& login);
/// These change only the account of the last login.
void saveAccout(std::string_view account, std::string_view password);
void savePwd(std::string_view password);
/// Also reads the signed-out account.
LastLogin readAccout();

/// The signed-out account, in the globals and on the disk.
void saveAccoutBak(std::string_view account, std::string_view password);
void readAccoutBak();

}  // namespace DataBase
