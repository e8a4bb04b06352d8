#pragma once

/// Sets the engine's time scale for a battle: the player's chosen speed, and a fraction of that during a slow motion.
class BattleSpeed {
 public:
  /// The choice lasts for every later battle too.
  void toggle();
  void apply() const;

  void handleSlowMotion();
  void handleRestoreTimeScale();
  /// Ends every slow motion that is open.
  void endSlowMotion();

  /// The time scale of every other scene.
  static void leaveBattle();

 private:
  int openSlowMotions_ = 0;
};
