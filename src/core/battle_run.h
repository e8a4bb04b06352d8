#pragma once

/// Whether a battle scene exists, and the speed at which battles run. The battle scene alone changes them; the rest
/// of the game asks, so that a battle keeps its time scale and shows no waiting overlay, and a sign-in behind it does
/// not take the player home.
namespace battleRun {

/// A battle scene exists, and has not yet asked for the fight after it.
bool exists();
/// Battles run at three times the speed. The choice lasts for every later battle, and is not saved.
bool isFast();

/// For the battle scene: it has started; it has gone, or asked for the next fight.
void begin();
void end();
/// For the battle's speed button.
void toggleSpeed();

}  // namespace battleRun
