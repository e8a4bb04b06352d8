#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/base/object.h"

/// The requests that a payment leads to. They belong to a higher floor, which hands them in when the game is wired.
struct PurchaseChecks {
  /// Asks the game server to check the order that the client model holds.
  std::function<void()> pendingOrder;
  /// Asks it to settle the orders that were paid but never checked.
  std::function<void()> missedOrders;
};

PurchaseChecks& purchaseChecks();

/// The static methods of the Java class of this name, each skipped when it is missing.
namespace UserSystemPurchaseUtil {

void notifyToLogin();
void logout();
/// False when the method is missing.
bool isLogin();
void notifyToPay(int productIndex, std::string_view productId, std::string_view orderId, int roleId, int serverId,
                 std::string_view roleName, int level);
void invite(int first, int second, std::string_view text);

}  // namespace UserSystemPurchaseUtil

/// The publisher's account and payment service. The game reaches it through `Middle`.
class UserSystemManager : public engine::Object {
 public:
  static UserSystemManager& sharedInstance();

  void login();
  void logout();
  bool isLogined() const;
  void invite(int roleId, int serverId, std::string_view roleName);
  /// Starts the store's payment. When that succeeds, the pending order is checked.
  void pay(int productIndex, std::string_view productId, std::string_view orderId, int roleId, int serverId,
           std::string_view roleName, int level);

 private:
  void payCallback();
};
