/*
 * Follows a fight from its layer's appearance to its end, hands the caller's location to both
 * waits, and closes the result.
 */
#include "tests/support/game/by_hand.h"

#include "battle/battle_layer.h"

bool ByHand::fightThrough(std::source_location caller) {
  BattleLayer* battle = waitFor<BattleLayer>(caller);
  if (!battle || !waitUntil([battle] { return battle->isBattleOver(); }, sandbox::Driver::defaultPatience, caller)) {
    return false;
  }
  wait(3);
  tap("btn_close");
  return true;
}
