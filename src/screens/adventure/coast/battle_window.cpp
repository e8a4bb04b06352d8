#include "screens/adventure/coast/battle_window.h"

#include <algorithm>
#include <cstdint>

namespace coast {
namespace {

constexpr int secondsADay = 86400, secondsAnHour = 3600, secondsAMinute = 60;
constexpr int battleHour = 20, firstAttack = 30, attackMinutes = 5;

}  // namespace

int serverTimeOfDay(int sentAt, int receivedAt, int now, int serverZoneHours) {
  const std::int64_t moment =
      std::int64_t{sentAt} + (std::int64_t{now} - receivedAt) + std::int64_t{serverZoneHours} * secondsAnHour;
  return static_cast<int>(((moment % secondsADay) + secondsADay) % secondsADay);
}

BattleMoment battleMomentAt(int timeOfDay) {
  if (timeOfDay / secondsAnHour != battleHour) return {};
  const int minute = timeOfDay % secondsAnHour / secondsAMinute;
  const int phase = minute < firstAttack ? 1 : 2 + (minute - firstAttack) / attackMinutes;
  if (phase > teamCount + 1) return {.phase = phase};
  const int mark = battleHour * secondsAnHour + (firstAttack + (phase - 1) * attackMinutes) * secondsAMinute;
  return {.phase = phase, .secondsLeft = std::max(0, mark - timeOfDay)};
}

}  // namespace coast
