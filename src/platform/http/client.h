#pragma once

#include <functional>
#include <stop_token>

#include "platform/http/fetch.h"

/// Transfers that leave the main thread free. All three functions belong to that thread.
namespace http {

/// `onResponse` runs on the main thread in a later frame, on failure too. Tie it to its owner with `guard`.
void send(Request request, std::function<void(const Response&)> onResponse);

/// Runs `job` on a thread of its own: a `fetch`, and whatever slow work goes with it. It hands its results back
/// through the scheduler's main-thread queue. At shutdown it is asked to stop, and waited for.
void startWorker(std::function<void(std::stop_token)> job);

/// Whether any request or worker is still under way. The virtual clock waits for them.
bool busy();

}  // namespace http
