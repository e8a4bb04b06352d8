/*
 * Hands the seconds found in a reply to Countdown::start.
 */
#include "client/countdown_parser.h"

void NetPort::updateCountdown(const Reply& block, std::string_view key, Countdown& countdown) {
  if (int seconds = 0; block.update(key, seconds)) countdown.start(seconds);
}
