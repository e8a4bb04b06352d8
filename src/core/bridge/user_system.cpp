/*
 * Carries account and payment requests from `UserSystemManager` to the static methods of the Java
 * purchase class. A payment's success comes back as a notice, not as a return value, and then runs
 * the `pendingOrder` hook. The hooks live in a service of their own, so this code needs no
 * knowledge of the client model.
 */
#include "core/bridge/user_system.h"

#include "core/bridge/java_classes.h"
#include "core/bridge/user_system_callback.h"
#include "platform/engine/base/notification_center.h"
#include "platform/engine/base/service.h"
#include "platform/java/java.h"

PurchaseChecks& purchaseChecks() { return engine::service<PurchaseChecks>(); }

namespace UserSystemPurchaseUtil {

void notifyToLogin() { java::call(purchaseClassName, "notifyToLogin"); }

void logout() { java::call(purchaseClassName, "logout"); }

// No answer counts as signed out.
bool isLogin() { return java::ask<bool>(purchaseClassName, "isLogin").value_or(false); }

void notifyToPay(int productIndex, std::string_view productId, std::string_view orderId, int roleId, int serverId,
                 std::string_view roleName, int level) {
  java::call(purchaseClassName, "notifyToPay", productIndex, productId, orderId, roleId, serverId, roleName, level);
}

void invite(int first, int second, std::string_view text) {
  java::call(purchaseClassName, "invite", first, second, text);
}

}  // namespace UserSystemPurchaseUtil

UserSystemManager& UserSystemManager::sharedInstance() { return engine::service<UserSystemManager>(); }

void UserSystemManager::login() { UserSystemPurchaseUtil::notifyToLogin(); }

void UserSystemManager::logout() { UserSystemPurchaseUtil::logout(); }

bool UserSystemManager::isLogined() const { return UserSystemPurchaseUtil::isLogin(); }

void UserSystemManager::invite(int roleId, int serverId, std::string_view roleName) {
  UserSystemPurchaseUtil::invite(roleId, serverId, roleName);
}

void UserSystemManager::pay(int productIndex, std::string_view productId, std::string_view orderId, int roleId,
                            int serverId, std::string_view roleName, int level) {
  // Registered before Java is called, so a notice that arrives during the call already has its
  // observer. The lambda holds `this`, the shared manager, and ignores the notice's payload.
  engine::notificationCenter().addObserver(*this, userNotice::paid, [this](const std::any&) { payCallback(); });
  UserSystemPurchaseUtil::notifyToPay(productIndex, productId, orderId, roleId, serverId, roleName, level);
}

void UserSystemManager::payCallback() {
  // Unless the hook has been handed in, a paid notice does nothing here.
  if (purchaseChecks().pendingOrder) purchaseChecks().pendingOrder();
}
