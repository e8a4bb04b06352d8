#pragma once

/// The activity screen's own choice of what to show first.
inline constexpr int anyActivity = -1;

/// What the events screen opens at: the first activity of that type, or its own choice.
struct FirstActivity {
  int type = anyActivity;
};

/// Asks for the list of activities, on whose arrival the home screen opens them at the one of that type. Warns instead
/// when the server has none.
void clickActivity(int type = anyActivity);
