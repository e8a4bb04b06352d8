#pragma once

#include <string>

#include "client/model_state.h"

/// The purchase of diamonds that is under way.
struct PurchaseState : ModelState {
  // The order as the server opened it, from "iap.buyandroid".
  int iapItemId = 0;         ///< "id": the product's place in the charge screen's list
  std::string iapProductId;  ///< "pid": the store's code for it
  std::string iapOrderNo;    ///< "oid"
  bool isWebTopUp = false;   ///< the order that was asked for last is to be paid on the publisher's page
  /// The screen that starts the store for the order that was asked for last, or 0 for none; it passes to
  /// `storeStarter` when that order is opened.
  int orderAsker = 0;
  int storeStarter = 0;

  // The paid order that the server is asked to verify.
  std::string iapOrderId;
  int iapCheckRetries = 0;  ///< checks sent after the first
  bool ischeckIap = false;  ///< the check is to be sent again after a pause
};
