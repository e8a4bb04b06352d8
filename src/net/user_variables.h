#pragma once

#include "net/reply.h"

namespace sfs {
struct Event;
}

namespace NetPort {

/// Copies the player's variables as a login reply lists them.
void updateVarInfo(const Reply& snapshot);

/// Tells the screens which of the player's own variables have changed. A new role id starts the game for that role.
void dealUserVarUpdate(const sfs::Event& update);

}  // namespace NetPort
