#pragma once

#include "core/engine_names.h"
#include "ui/router/preload_list.h"

/// A league's place in a ranking, in the middle of its node: a medal for the first three, else digits at `digitScale`,
/// greyed when `grey`.
void showRankCell(Node* cell, int rank, float digitScale, bool grey = false);
/// The medals and digits that those cells may show.
void preloadRankCells(PreloadList& list);
