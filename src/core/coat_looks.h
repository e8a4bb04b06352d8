#pragma once

/// The finest coats' second look has this many times their number.
inline constexpr int superLookFactor = 10;

namespace Utility {

/// The look of a coat at an upgrade level: the finest coats change theirs above level 26.
int getSuperCoatId(int coatNumber, int coatLevel);
/// The other way round: the coat whose icon stands for a look.
int getCurCoatIcon(int look);
/// Which of the four coat lists has the item, 0 to 3; 4 for a pet, and -1 for anything else.
int getConvertDesCoatType(int id);

}  // namespace Utility
