#pragma once

#include "sandbox/host/driver/script.h"
#include "sandbox/server/practice_server.h"

namespace sandbox {

/// On the practice server, `scene ID` and `popup ID` without a number open the screen as its opener would: the model
/// readied by the first sample beside its route, and the screen opened with what that sample hands it, on its father
/// or in the screen that shows it. A screen that takes something from its opener, and has no sample to take it from,
/// is not opened, and the line says so.
void addPreparedRouteCommands(Script& script, Driver& driver, PracticeServer& server);

}  // namespace sandbox
