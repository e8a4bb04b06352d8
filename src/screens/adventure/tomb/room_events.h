#pragma once

#include <string>

struct ArchRoomReward;

/// What a room of the tomb holds, by its type: 1 a chest, 2 monsters, 3 an item, 4 tomb stones, 5 a curio, 6 energy,
/// 7 a guessing game, 8 a deep passage.
namespace room {

inline constexpr int chest = 1, monsters = 2, item = 3, stones = 4, curio = 5, energy = 6, guess = 7, passage = 8;

/// Which part of its event a room is at: 1 at first; for monsters 2 once they have won and 3 when they lie beaten,
/// for a passage 2 while it is open and 3 at its reward.
int subEvent(int type);
/// "2_1": the names of the event's layer and buttons.
std::string eventKey(int type, int sub);
/// Whether the room offers only its reward to take.
bool onlyTakes(int type);

/// What the room says of its event, and the face that the hero makes at it; empty for a type that it does not know.
std::string eventText(int type);
int eventFace(int type);

/// The first of the room's rewards; a room without any reads as none, with no name and no picture.
const ArchRoomReward& firstReward();
/// The reward's name, or nothing for none.
std::string rewardName(const ArchRoomReward& reward);

}  // namespace room
