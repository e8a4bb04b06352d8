#pragma once

#include "client/henshin/henshin.h"

namespace NetPort {

/// The last transformation with that id, or null. Good until the list changes.
HenshinActInfo* getHenshinActInfo(int id);

}  // namespace NetPort
