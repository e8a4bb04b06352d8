#pragma once

namespace bench {

/// One frame of the game, its shown scene drawn inside an empty clip: everything is visited, painted, uploaded and
/// batched; only the draw calls are left out.
void runFrame();

}  // namespace bench
