#pragma once

#include <string_view>

#include "client/countdown.h"
#include "net/reply.h"

namespace NetPort {

/// Starts the countdown from the seconds under `key`. Without them it runs on as it was.
void updateCountdown(const Reply& block, std::string_view key, Countdown& countdown);

}  // namespace NetPort
