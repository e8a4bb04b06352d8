#pragma once

/// The auction.
namespace AuctionRequests {
/// `periodId` is the period already held, of which the server then sends only the bids.
void sendAuctionGetInfo(int periodId);
void sendAuctionUp(int offerId, int price);
void sendAuctionLastInfo();
void sendAuctionGetReward();
void sendAuctionExit();
}  // namespace AuctionRequests
