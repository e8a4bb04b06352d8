#pragma once

#include <string_view>

/// Buying diamonds: the server opens an order, the store takes the money, and the server verifies it.
namespace PurchaseRequests {
/// `friendId` is who gets the diamonds as a gift; 0 for the player. `asker` marks the screen that is to start the
/// store once the order is opened; 0 for none.
void sendIapBuyAndroid(int productIndex, int friendId, int asker = 0);
/// An order for the player that the publisher's page pays, where the store is never started.
void sendIapBuyOnTheWeb(int productIndex);
/// The first check of a paid order. The player can play on meanwhile.
void sendIapCheckAndroid(std::string_view orderId);
/// Checks the same order again.
void sendIapCheckAndroid();
/// Asks the server to settle the orders that were paid and never checked.
void sendIapCheckMissPP();

// The stores of other platforms
void sendIapBuyPP(int productIndex, int friendId);
void sendIapCheckPP(std::string_view orderId);
void sendIapCancelPP(std::string_view orderId);
void sendIapBuy91(int productIndex);
void sendIapCheck91(std::string_view orderId);
void sendIapCancel91(std::string_view orderId);
void sendIapBuyApp(int productIndex);
}  // namespace PurchaseRequests
