#pragma once

/// The auction.
struct AuctionRequests {
  /// `periodId` is the period already held, of which the server then sends only the bids.
  static void sendAuctionGetInfo(int periodId);
  static void sendAuctionUp(int offerId, int price);
  static void sendAuctionLastInfo();
  static void sendAuctionGetReward();
  static void sendAuctionExit();
};
