/*
 * Stores a length with its starting time; the remainder is computed on demand.
 */
#include "client/countdown.h"

#include "core/game_time.h"

void Countdown::start(int length) {
  seconds = length;
  recvTime = Utility::getCurrentTime();
}

int Countdown::left() const { return Utility::getLeftTime(seconds, recvTime); }
