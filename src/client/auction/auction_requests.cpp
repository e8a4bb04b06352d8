/*
 * Sends the auction's commands, one for each function. Only the info request and the bid carry
 * values: the period held, and the offer with its price.
 */
#include "client/auction/auction_requests.h"

#include "client/request.h"
#include "core/constants/commands/social.h"
#include "core/constants/keys/common.h"

void AuctionRequests::sendAuctionGetInfo(int periodId) { send(cmd::aucGetInfo, {{key::id, periodId}}); }
void AuctionRequests::sendAuctionUp(int offerId, int price) {
  send(cmd::aucUp, {{key::id, offerId}, {key::price, price}});
}
void AuctionRequests::sendAuctionLastInfo() { send(cmd::aucLastInfo); }
void AuctionRequests::sendAuctionGetReward() { send(cmd::aucGetReward); }
void AuctionRequests::sendAuctionExit() { send(cmd::aucExit); }
