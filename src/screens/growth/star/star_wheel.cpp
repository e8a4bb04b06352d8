#include "screens/growth/star/star_wheel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace starWheel {

int getStarTypeWithRotation(int rotation) {
  // The remainder keeps the sign of the turn, so a wheel turned forwards counts back from the last sign.
  const int sign = (-rotation % 360) / stepDegrees;
  return sign < 0 ? sign + signs : sign;
}

int stepsOfMove(float dx) {
  const float doubled = 2 * dx;
  const int steps = static_cast<int>(std::trunc(doubled)) / stepDegrees;
  return doubled > 0 ? std::max(steps, 1) : std::min(steps, -1);
}

float turnSeconds(int from, int to) {
  constexpr int half = signs / 2;
  if (from == 0 && to > half) from = signs;
  if (from > half && to == 0) to = signs;
  return std::min(static_cast<float>(std::abs((from - to) * stepDegrees)) * s_fTimeDegree, s_fMaxTime);
}

int rankMarkOf(int rank, int mark) {
  if (rank <= 0) return 0;
  constexpr int marks = 4;
  const int quarter = (rank - 1) / marks, rest = (rank - 1) % marks;
  return mark <= rest ? quarter + 1 : quarter;
}

}  // namespace starWheel
