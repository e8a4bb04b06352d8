#include "client/auction/auction.h"

#include "core/game_time.h"

namespace {

int sinceArrival(const Countdown& countdown) { return Utility::getCurrentTime() - countdown.recvTime; }

}  // namespace

int AuctionInfo::secondsToStart() const { return -endtime.seconds - sinceArrival(endtime); }

int AuctionInfo::secondsToEnd() const { return endtime.seconds - sinceArrival(endtime); }
