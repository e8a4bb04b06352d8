#pragma once

#include <vector>

#include "client/model_state.h"

enum class StarProgress { Growing = 0, StageComplete = 1, Complete = 2 };

/// A star sign.
struct StarInfo {
  int type = 0;
  int prop = 0;  ///< its element, 1 to 4
  int stage = 0;
  int lv = 0;
  int max = 0;    ///< highest level of this stage
  int total = 0;  ///< highest level of all
  int attr = 0;
  int val = 0;
  int nextval = 0;  ///< what the next success adds
  int odds = 0;     ///< in percent
  int lose = 0;     ///< further percent earned by failures
  int dust = 0;     ///< stars that a try costs
  int dia = 0;      ///< diamonds that a try at half price costs
  StarProgress state = StarProgress::Growing;
};

enum class StarMark { NotArrived = 0, JustArrived = 1, Known = 2 };

struct StarPropsStarInfo {
  int type = 0;
  int lv = 0;
  bool arrive = false;  ///< the sign has reached that level
  StarMark mark = StarMark::NotArrived;
};

struct StarPropsAttAdd {
  int attr = 0;
  int val1 = 0;  ///< now
  int val2 = 0;  ///< at the next rank
};

/// The signs of one element, and the bonus that they give together.
struct StarPropsInfo {
  int prop = 0;
  int idx = 0;  ///< its rank
  std::vector<StarPropsStarInfo> stars;
  std::vector<StarPropsAttAdd> attrs;
};

struct StarAchieve {
  int val = 0;
  int up = 0;   ///< the goal
  int rec = 0;  ///< 1 while its reward waits
};

struct StarState : ModelState {
  std::vector<StarInfo> stars;
  std::vector<StarPropsInfo> props;
  std::vector<StarAchieve> achieves;
  int dust = 0;  ///< the reward of an achievement
  /// There are star achievements that the player has not seen.
  bool isOpenStarAchieve = false;
};
