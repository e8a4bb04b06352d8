#pragma once

#include "core/engine_names.h"
#include "platform/engine/drawable/progress.h"

/// Adds the empty bar of the start screen, centred on `at`. Answers its filling, whose parent is the whole bar.
Progress* addLoadingBar(Node& parent, Point at);
