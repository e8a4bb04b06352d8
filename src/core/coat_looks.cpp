/*
 * Translates between a coat's number, its look and its item id, with membership of the fourth coat
 * list deciding which coats have a second look.
 */
#include "core/coat_looks.h"

#include <array>

#include "core/checked.h"
#include "core/config/catalogue.h"
#include "core/item_ids.h"
#include "core/lists.h"

int Utility::getSuperCoatId(int coatNumber, int coatLevel) {
  constexpr int lastPlainLevel = 26;
  // Coat 51, if listed, stays 51 at level 26 and becomes 510 at level 27.
  const bool isSuper = coatLevel > lastPlainLevel && contains(g_coatid_4, itemId::ofCoatLook(coatNumber));
  return isSuper ? safeMultiply(coatNumber, superLookFactor) : coatNumber;
}

int Utility::getCurCoatIcon(int look) {
  const int coat = look / superLookFactor;
  // Look 510 gives 51 if coat 51 is listed; otherwise the look itself comes back.
  return contains(g_coatid_4, coat + itemId::firstCoat) ? coat : look;
}

int Utility::getConvertDesCoatType(int id) {
  const std::array lists{&g_coatid_1, &g_coatid_2, &g_coatid_3, &g_coatid_4, &g_petid};
  for (int type = 0; type < std::ssize(lists); ++type) {
    if (contains(*lists[type], id)) return type;
  }
  return -1;
}
