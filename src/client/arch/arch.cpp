/*
 * Keeps the player's place in the tombs in the shared ArchState, where one screen leaves a value
 * and another picks it up. The take functions return the value and leave 0 behind, so a second
 * call gets 0.
 */
#include "client/arch/arch.h"

#include <utility>

#include "client/client.h"

void enterTomb(int tomb) {
  ArchState& arch = model().arch;
  arch.curEnterId = tomb;
  arch.archInfo.diff = tomb;
}

void chooseTombRoom(int room) { model().arch.curRoomId = room; }

void reopenTombRoomAfterFight(int room) { model().arch.nextEnterRoomId = room; }

int takeTombRoomToReopen() { return std::exchange(model().arch.nextEnterRoomId, 0); }

int takeTombRoomGold() { return std::exchange(model().arch.archRoomGold, 0); }

int takeTombRoomReputation() { return std::exchange(model().arch.archRoomRepu, 0); }
