/*
 * Both countdowns take the time since arrival off the seconds received. A start 30 seconds away is
 * stored as -30 and reads 20 ten seconds later.
 */
#include "client/auction/auction.h"

#include "core/checked.h"
#include "core/game_time.h"

namespace {

int sinceArrival(const Countdown& countdown) { return Utility::getCurrentTime() - countdown.recvTime; }

}  // namespace

int AuctionInfo::secondsToStart() const { return safeSubtract(safeNegate(endtime.seconds), sinceArrival(endtime)); }

int AuctionInfo::secondsToEnd() const { return safeSubtract(endtime.seconds, sinceArrival(endtime)); }
