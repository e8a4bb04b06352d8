/*
 * Finds transformations by id, for changing or for reading, and records the chosen one in the
 * model.
 */
#include "client/henshin/henshin.h"

#include <algorithm>

#include "client/client.h"

namespace {

// Searching from the back makes the later of two entries with the same id win. As a template it
// serves both constant and changeable lists, and the pointer it returns follows suit.
template <class Acts>
auto* lastWithId(Acts& acts, int id) {
  const auto found = std::ranges::find(acts.rbegin(), acts.rend(), id, &HenshinActInfo::id);
  return found == acts.rend() ? nullptr : &*found;
}

}  // namespace

HenshinActInfo* HenshinInfo::actOf(int wanted) { return lastWithId(acts, wanted); }

const HenshinActInfo* NetPort::getHenshinActInfo(int id) { return lastWithId(client().henshin.acts, id); }

void chooseHenshinAct(int id) { model().henshin.id = id; }
