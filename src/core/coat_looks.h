#pragma once

namespace Utility {

/// The look of a coat at an upgrade level: the finest coats change theirs above level 26.
int getSuperCoatId(int coatNumber, int coatLevel);

}  // namespace Utility
