#pragma once

#include <string>

// The player's own state, as screens ask for it.
namespace Utility {

int getSelfId();
bool getIsMySelf(int uid);
std::string getCurName();
int getCurLevel();

/// The tomb, with its amulets and glyphs.
bool isOpenArch();
/// Whether the main tutorial is still to be finished.
bool isCheckTeach();
constexpr bool isShowShareButton() { return true; }

}  // namespace Utility
