#pragma once

#include <string_view>

#include "net/send.h"

// For the request builders' sources. Each feature's requests are plain functions in a namespace of its own, declared in
// client/<feature>/<feature>_requests.h and called by that name (`BagRequests::sendEquBuyBag()`), so that any of them
// serves as an unowned call-back and a change to one feature's requests rebuilds only the sources that send them.

/// Sends a command. The waiting overlay blocks the screen until the reply has been handled.
inline void send(std::string_view command, const sfs::Object& params = {}) {
  NetPort::sendMessage(params, RequestKind::Extension, command, true, true);
}

inline void sendWithoutWaiting(std::string_view command, const sfs::Object& params = {}) {
  NetPort::sendMessage(params, RequestKind::Extension, command, false, true);
}
