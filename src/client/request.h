#pragma once

#include <string_view>

#include "net/send.h"

// For the request builders' sources.

/// Sends a command. The waiting overlay blocks the screen until the reply has been handled.
inline void send(std::string_view command, const sfs::Object& params = {}) {
  NetPort::sendMessage(params, RequestKind::Extension, command, true, true);
}

inline void sendWithoutWaiting(std::string_view command, const sfs::Object& params = {}) {
  NetPort::sendMessage(params, RequestKind::Extension, command, false, true);
}
