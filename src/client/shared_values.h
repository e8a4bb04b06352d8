#pragma once

/// Gives the `g_...` values of core/state and of the features' `..._values.h` their first values again. They go with
/// the model, so that the game can be started anew in one process.
void resetSharedValues();
