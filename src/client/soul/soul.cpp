#include "client/soul/soul.h"

#include <optional>

std::vector<UserSoul>* SoulState::getSoulList(SoulList kind) {
  switch (kind) {
    case SoulList::Equipped: return &soulsEquipped;
    case SoulList::Bag: return &soulBag;
    case SoulList::Storage: return &soulStorage;
  }
  return nullptr;
}

Found<UserSoul> SoulState::getSoulByPos(SoulList kind, int pos) {
  const auto* souls = getSoulList(kind);
  return souls ? copyBy(*souls, &UserSoul::pos, pos) : std::nullopt;
}

void SoulState::addOneSoul(SoulList kind, UserSoul soul) {
  removeOneSoul(kind, soul.pos);
  if (auto* souls = getSoulList(kind)) souls->push_back(soul);
}

void SoulState::removeOneSoul(SoulList kind, int pos) {
  if (auto* souls = getSoulList(kind)) removeBy(*souls, &UserSoul::pos, pos);
}
