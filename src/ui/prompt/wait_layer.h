#pragma once

#include <string_view>

// The waiting overlay of the running scene. It is shared: each wait has a name, as a rule that of a server command, and
// the overlay stays until the last name is removed, or for 15 seconds. A battle never shows it.
namespace Utility {

/// `breakTouch` keeps touches from the screens; `waitingForRemove` suspends the time-out. Both belong to the overlay,
/// so the latest call decides them for all names.
void addWaitLayer(std::string_view name, bool breakTouch = true, bool waitingForRemove = false);
void removeWaitLayer(std::string_view name);

}  // namespace Utility
