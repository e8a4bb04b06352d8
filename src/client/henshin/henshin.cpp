#include "client/henshin/henshin.h"

#include <algorithm>

#include "client/client.h"

HenshinActInfo* NetPort::getHenshinActInfo(int id) {
  auto& acts = model().henshin.acts;
  const auto found = std::ranges::find(acts.rbegin(), acts.rend(), id, &HenshinActInfo::id);
  return found == acts.rend() ? nullptr : &*found;
}

void chooseHenshinAct(int id) { model().henshin.id = id; }
