#pragma once

#include <string>
#include <string_view>

#include "net/reply.h"

inline constexpr std::string_view accountZone = "MasterServer";

/// Why the account zone or the login service refuses a sign-in.
namespace loginCode {
inline constexpr int checkFailed = 1;
inline constexpr int checkExpired = 2;
inline constexpr int versionTooOld = 11;
inline constexpr int wrongPassword = 20;
inline constexpr int invalidAccount = 21;
inline constexpr int bannedAccount = 33;
}  // namespace loginCode

namespace NetPort {

enum class KeepWaiting : bool { no, yes };

/// What the account zone, the registration zone or the chosen server's game zone answered to a login.
KeepWaiting onLogin(std::string_view zone, const Reply& data);

/// Tells the player why a role could not be created, and lets the creation screen try again.
void refuseNewRole(int code);
/// Tells the player why an account could not be registered.
void refuseNewAccount(int code);
/// Tells the player that the app is too old, with a button to the new one if there is an address.
void offerUpdate(const std::string& address);

/// Replaces the account's roles.
void updateRoleList(const ReplyArray& roles);

}  // namespace NetPort
