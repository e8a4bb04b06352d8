#pragma once

#include <string>

#include "ui/router/ids.h"

// The layout file of each screen; empty for one that is built in code or names its own. A few depend on the server's
// switches, which lets the server give a feature a new look without a new client.
namespace Utility {

std::string getMapFileWithScene(SceneId id);
std::string getMapFileWithLayer(LayerId id);

}  // namespace Utility
