#pragma once

// The player's own state, as screens ask for it.
namespace Utility {

int getCurLevel();

/// The tomb, with its amulets and glyphs.
bool isOpenArch();
/// Whether the main tutorial is still to be finished.
bool isCheckTeach();

}  // namespace Utility
