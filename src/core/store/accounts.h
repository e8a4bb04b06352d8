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

/// The account that was last signed out of, to fill the sign-in screens with.
struct SignedOutAccount {
  std::string account;
  std::string password;
};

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

/// How the player signs in (`accountType`), as last saved or read; none until then, and again after shutdown.
int accoutType();
/// Both also set what `accoutType` answers.
void saveAccoutType(int type);
int readAccoutType();

/// Replaces all that was kept of the last login.
void saveLastLogin(const LastLogin& login);
/// These change only the account of the last login.
void saveAccout(std::string_view account, std::string_view password);
void savePwd(std::string_view password);
/// Also reads the signed-out account.
LastLogin readAccout();

/// The signed-out account, as last saved or read; empty until then, and again after shutdown.
const SignedOutAccount& signedOutAccount();
/// The signed-out account, in memory and on the disk.
void saveAccoutBak(std::string_view account, std::string_view password);
void readAccoutBak();

}  // namespace DataBase
