/*
 * Forwards the game's account and payment calls to `UserSystemManager`, and answers questions
 * about the last sign-in from the strings in `UserInfo`. Nothing is cached here, so each getter
 * returns a copy of what those strings hold at that moment.
 */
#include "core/bridge/middle.h"
#include "core/bridge/user_system.h"
#include "core/bridge/user_system_callback.h"

namespace Middle {

void loginRavo() { UserSystemManager::sharedInstance().login(); }

void logoutRavo() { UserSystemManager::sharedInstance().logout(); }

bool isLoginRavo() { return UserSystemManager::sharedInstance().isLogined(); }

// There is no separate state for the social network: both questions get the same answer.
bool isLoginFB() { return isLoginRavo(); }

void inviteFacebookRavo(int roleId, int serverId, std::string_view roleName) {
  UserSystemManager::sharedInstance().invite(roleId, serverId, roleName);
}

std::string getUseridRavo() { return UserInfo::UID; }

std::string getSignRavo() { return UserInfo::TOKEN; }

std::string getTimestampRavo() { return UserInfo::JSON; }

std::string getUserIdFB() { return UserInfo::UID; }

std::string getAccessTokenFB() { return UserInfo::TOKEN; }

std::string getUserNameFB() { return UserInfo::JSON; }

void buyIAPRavo(int productIndex, std::string_view productId, std::string_view orderId, int roleId, int serverId,
                std::string_view roleName, int level) {
  UserSystemManager::sharedInstance().pay(productIndex, productId, orderId, roleId, serverId, roleName, level);
}

void sendIapCheckMissPP() {
  // The hook is empty until the game is wired, and calling an empty `std::function` throws.
  if (purchaseChecks().missedOrders) purchaseChecks().missedOrders();
}

}  // namespace Middle
