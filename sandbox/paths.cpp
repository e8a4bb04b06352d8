/*
 * Answers folders fixed when the program is compiled; none is checked to exist.
 */
#include "sandbox/paths.h"

namespace sandbox {

std::filesystem::path sourceFolder() { return SOURCE_FOLDER; }

std::filesystem::path buildFolder() { return BUILD_FOLDER; }

std::filesystem::path packFolder() { return sourceFolder() / "build/pack"; }

}  // namespace sandbox
