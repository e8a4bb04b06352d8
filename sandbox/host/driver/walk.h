#pragma once

#include "sandbox/host/driver/driver.h"

namespace sandbox {

/// Taps through the first screens of a game that has just been launched, as a player who owns a role would, and waits
/// for the scene that follows the login. False when the game does not let that player in.
bool walkIntoGame(Driver& driver);

}  // namespace sandbox
