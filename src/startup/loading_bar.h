#pragma once

#include <string>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/drawable/progress.h"

/// The bar's pictures, by their names in the picture folder.
std::vector<std::string> loadingBarPictures();
/// Adds the empty bar of the start screen, centred on `at`. Answers its filling, whose parent is the whole bar.
Progress* addLoadingBar(Node& parent, Point at);
