#pragma once

/// The fighting values of a hero or a mecha, each named by its key.
struct Attributes {
  int hp = 0;
  int sp = 0;   ///< skill points
  int spe = 0;  ///< speed
  int max = 0;  ///< greatest attack
  int min = 0;  ///< least attack
  int def = 0;  ///< defence
  int hit = 0;
  int dod = 0;  ///< dodge
  int cri = 0;  ///< critical
  int bre = 0;  ///< defence break
  int tou = 0;  ///< toughness
};

/// The player's own, from the variable "roleattr".
struct RoleAttributes : Attributes {
  int str = 0;  ///< strength
  int agi = 0;  ///< agility
  int sta = 0;  ///< stamina
};
