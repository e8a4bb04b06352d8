#include "core/coat_looks.h"

#include "core/checked.h"
#include "core/config/catalogue.h"
#include "core/item_ids.h"
#include "core/lists.h"

int Utility::getSuperCoatId(int coatNumber, int coatLevel) {
  constexpr int lastPlainLevel = 26, superLookFactor = 10;
  const bool isSuper = coatLevel > lastPlainLevel && contains(g_coatid_4, safeAdd(coatNumber, itemId::firstCoat));
  return isSuper ? safeMultiply(coatNumber, superLookFactor) : coatNumber;
}
