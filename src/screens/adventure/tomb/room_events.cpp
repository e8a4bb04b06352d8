/*
 * Turns the state of the current room into what its screen shows: the part of the event, the words
 * and the hero's face. The functions keep nothing themselves and read the rewards and archRoomNum2
 * from the client at each call, so an answer holds just until that state changes. For monsters and
 * passages, waiting rewards are tested before the flag.
 */
#include "screens/adventure/tomb/room_events.h"

#include <fmt/format.h>

#include "client/arch/arch.h"
#include "client/arch/spirit.h"
#include "client/client.h"
#include "core/item_names.h"
#include "core/words.h"

namespace room {
namespace {

constexpr std::string_view archWords = "archWord.plist";

const ArchState& arch() { return client().arch; }
bool hasRewards() { return !arch().archRoomRewards.empty(); }

std::string text(std::string_view key) { return word(archWords, key); }
template <class... Values>
std::string text(std::string_view key, const Values&... values) {
  return word(archWords, key, values...);
}

std::string allRewardNames() {
  std::string names;
  for (const ArchRoomReward& reward : arch().archRoomRewards) {
    if (!names.empty()) names += ",";
    names += rewardName(reward);
  }
  return names;
}

}  // namespace

// For monsters any flag but 0 counts, for a passage 1 alone. With no rewards and a flag of 2,
// monsters are at part 2 and a passage at part 1; with rewards both are at part 3.
int subEvent(int type) {
  const int flag = arch().archRoomNum2;
  if (type == monsters) return hasRewards() ? 3 : flag != 0 ? 2 : 1;
  if (type == passage) return hasRewards() ? 3 : flag == 1 ? 2 : 1;
  return 1;
}

std::string eventKey(int type, int sub) { return fmt::format("{}_{}", type, sub); }

bool onlyTakes(int type) {
  switch (type) {
    case chest:
    case item:
    case stones:
    case curio:
    case energy: return true;
    case monsters:
    case passage: return hasRewards();
    default: return false;
  }
}

// The empty reward is static so that a reference to it stays good. A reference to a real one
// points into the client's list and should not be kept past a change of it.
const ArchRoomReward& firstReward() {
  static const ArchRoomReward none;
  return hasRewards() ? arch().archRoomRewards.front() : none;
}

std::string rewardName(const ArchRoomReward& reward) {
  if (reward.id == 0) return {};
  return Utility::getItemName(reward.id);
}

std::string eventText(int type) {
  const ArchRoomReward& first = firstReward();
  const int flag = arch().archRoomNum2;
  switch (type) {
    case chest: return text("event_reward_info1", first.num, rewardName(first));
    case monsters:
      if (hasRewards()) return text("event_reward_info2_3", rewardName(first));
      return flag == 0 ? text("event_reward_info2_1") : text("event_reward_info2_2", Utility::getArchNeedEng());
    case item: return text("event_reward_info3", rewardName(first));
    case stones: return text("event_reward_info4", first.num);
    case curio: return text("event_reward_info5", rewardName(first));
    case energy: return text("event_reward_info6", first.num);
    case guess: return flag == 0 ? text("event_reward_info7", first.num) : text("event_reward_info7_2");
    case passage:
      // The tests run from the latest part to the earliest. An open passage names its gold if it
      // has some, and otherwise falls back to p8.
      if (hasRewards()) return text("event_reward_info8_3", allRewardNames());
      if (flag != 1) return text("event_reward_info8_1");
      if (arch().archRoomGold != 0) return text("event_reward_info8_2", arch().archRoomGold);
      return text("event_reward_info8_2_2", arch().archInfo.p8);
    default: return {};
  }
}

int eventFace(int type) {
  const int flag = arch().archRoomNum2;
  switch (type) {
    case monsters: return hasRewards() ? 17 : flag == 0 ? 1 : 14;
    case guess: return flag == 0 ? 1 : 10;
    case passage: return hasRewards() ? 16 : flag == 1 ? 8 : 9;
    case chest:
    case item:
    case stones:
    case curio:
    case energy: return 17;
    default: return 0;
  }
}

}  // namespace room
