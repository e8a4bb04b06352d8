#pragma once

// What the screens that sell diamonds share.

/// The orders of one screen. Whatever other screen listens for an opened order, the store starts once for each of
/// these, and for nothing else: not for another screen's order, nor for one that the web top-up pays.
class StoreOrders {
 public:
  StoreOrders();
  StoreOrders(const StoreOrders&) = delete;
  StoreOrders& operator=(const StoreOrders&) = delete;

  /// Asks the server for an order. `friendId` receives the diamonds; 0 for the player.
  void buy(int productIndex, int friendId = 0) const;
  /// Asks for an order that the publisher's page pays, which no screen starts the store for.
  static void buyOnTheWeb();
  /// For "iap_getproductid": starts the store when the order that was opened is this screen's.
  void startStore() const;

 private:
  int mark_;
};

/// While any top-up screen is open, going to the background for the store's own screens keeps the connection. When
/// the last one goes, the rule applies again, unless a loading or battle scene holds it off.
class KeepsConnection {
 public:
  KeepsConnection();
  ~KeepsConnection();
  KeepsConnection(const KeepsConnection&) = delete;
  KeepsConnection& operator=(const KeepsConnection&) = delete;
};
