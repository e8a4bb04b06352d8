#pragma once

#include <string_view>

#include "net/reply.h"

namespace sfs {
struct Event;
}

namespace NetPort {

/// Everything that the game-server client reports comes in here. Afterwards the event's name leaves the waiting
/// overlay: a reply's command, or the empty name for the rest.
void receivedMessage(const sfs::Event& event);

/// Runs the reply table's row for the command, and then ends the wait for it.
void dispatchReply(std::string_view command, const Reply& reply);

}  // namespace NetPort
