#pragma once

#include <string_view>

/// Buying diamonds: the server opens an order, the store takes the money, and the server verifies it.
struct PurchaseRequests {
  /// `friendId` is who gets the diamonds as a gift; 0 for the player.
  static void sendIapBuyAndroid(int productIndex, int friendId);
  /// The first check of a paid order. The player can play on meanwhile.
  static void sendIapCheckAndroid(std::string_view orderId);
  /// Checks the same order again.
  static void sendIapCheckAndroid();
  /// Asks the server to settle the orders that were paid and never checked.
  static void sendIapCheckMissPP();

  // The stores of other platforms
  static void sendIapBuyPP(int productIndex, int friendId);
  static void sendIapCheckPP(std::string_view orderId);
  static void sendIapCancelPP(std::string_view orderId);
  static void sendIapBuy91(int productIndex);
  static void sendIapCheck91(std::string_view orderId);
  static void sendIapCancel91(std::string_view orderId);
  static void sendIapBuyApp(int productIndex);
};
