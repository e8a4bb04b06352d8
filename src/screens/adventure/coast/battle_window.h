#pragma once

// The evening battle for the coast, in the server's time of day: from 20:00 the league prepares, from 20:30 one team
// is attacked every five minutes, and at 20:55 it is over.
namespace coast {

inline constexpr int teamCount = 5;

struct BattleMoment {
  /// 0 outside the battle; 1 while the league prepares; 2 to 6 while team 1 to 5 is attacked; 7 once it is over.
  int phase = 0;
  /// The teams whose fights are over, from team 1.
  int results = 0;
  /// The team under attack; 0 for none.
  int fighting = 0;
  /// The team attacked next, or 0 when the next mark is the battle's end.
  int nextTeam = 0;
  /// Until that mark; 0 in phases 0 and 7.
  int secondsLeft = 0;
};

/// The server's time of day, in seconds from its midnight, at the device time `now`, from the server's clock `sentAt`
/// when the report was made and received on the device at `receivedAt`.
int serverTimeOfDay(int sentAt, int receivedAt, int now, int serverZoneHours);

BattleMoment battleMomentAt(int timeOfDay);

}  // namespace coast
