#pragma once

#include <functional>

#include "client/countdown.h"
#include "core/engine_names.h"
#include "core/game_time.h"

/// Labels that show a time as it goes by. Each reads its time every frame and writes the label only when the second
/// that it shows changes, so that an idle screen paints nothing new; what it runs ends with the label.
///
///     ticking::countdown(*node<Label>("lab_cd"), [] { return client().well.refill; });
namespace ticking {

/// What is left of the countdown that `source` answers, never below 0. The countdown is read afresh every frame, so
/// one that a reply starts again shows at once. `changed` hears every new value, the first included.
void countdown(Label& label, std::function<Countdown()> source, std::function<void(int left)> changed = {},
               CountdownFormat format = CountdownFormat::HoursMinutesSeconds);

/// The same countdown in the words of the timed events: days, hours, minutes and seconds.
void activityCountdown(Label& label, std::function<Countdown()> source);

/// The same countdown while a second or more is left; at nothing the label keeps what it showed last.
void countdownWhileLeft(Label& label, std::function<Countdown()> source);

/// The same countdown, which `write` shows in a way of its own, on the label and on others beside it: it hears every
/// new value, the first included.
void countdownWritten(Label& label, std::function<Countdown()> source,
                      std::function<void(Label& label, int left)> write);

/// The server's time of day, in the server's zone.
void serverClock(Label& label);

}  // namespace ticking
