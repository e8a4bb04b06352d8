/*
 * Keeps the equipped, bag and storage souls in separate lists, reached by kind and then by
 * position, and steps through a recorded exploration. The lookups all go through getSoulList.
 */
#include "client/soul/soul.h"

#include <optional>
#include <utility>

#include "client/client.h"
#include "core/checked.h"

std::vector<UserSoul>* SoulState::getSoulList(SoulList kind) {
  // Shares the const lookup. Casting const away is allowed because this overload runs only on a
  // non-const state.
  return const_cast<std::vector<UserSoul>*>(std::as_const(*this).getSoulList(kind));
}

const std::vector<UserSoul>* SoulState::getSoulList(SoulList kind) const {
  switch (kind) {
    case SoulList::Equipped: return &soulsEquipped;
    case SoulList::Bag: return &soulBag;
    case SoulList::Storage: return &soulStorage;
  }
  // A kind without a list gives null, which the callers below test for.
  return nullptr;
}

Found<UserSoul> SoulState::getSoulByPos(SoulList kind, int pos) const {
  const auto* souls = getSoulList(kind);
  return souls ? copyBy(*souls, &UserSoul::pos, pos) : std::nullopt;
}

void SoulState::addOneSoul(SoulList kind, UserSoul soul) {
  // Clears the position first, so that a list holds one soul per position. The new soul goes to
  // the end, so order in the list says nothing about position.
  removeOneSoul(kind, soul.pos);
  if (auto* souls = getSoulList(kind)) souls->push_back(soul);
}

void SoulState::removeOneSoul(SoulList kind, int pos) {
  if (auto* souls = getSoulList(kind)) removeBy(*souls, &UserSoul::pos, pos);
}

bool replayExploreStep(int step) {
  SoulState& souls = model().soul;
  const ExploreInfo* info = findAt(souls.exploreHistory, step);
  // Without an entry for the step the shown state stays as it was, and the false result tells the
  // caller that the replay has nothing there.
  if (info) souls.exploreInfo = *info;
  return info;
}
