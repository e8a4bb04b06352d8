/*
 * Runs every kind of time label through one helper, which pairs a function answering a number with
 * one that draws it. The public functions differ only in that pair. The number is asked for every
 * frame, while the drawing waits for it to change.
 */
#include "widgets/ticking_labels.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/config/system.h"
#include "platform/engine/drawable/label.h"
#include "widgets/number_texts.h"

namespace ticking {

namespace {

constexpr std::string_view tickTimer = "ticking";

/// Draws now, and again in every frame in which `seconds` answers another number.
void tick(Label& label, std::function<int()> seconds, std::function<void(Label&, int)> draw) {
  // `shown` starts empty, which equals no number, so the first call draws even at 0. After that,
  // readings of 5, 5 and 4 draw twice.
  auto redraw = [&label, seconds = std::move(seconds), draw = std::move(draw), shown = std::optional<int>()]() mutable {
    const int now = seconds();
    if (std::exchange(shown, now) == now) return;
    draw(label, now);
  };
  // Called before it is moved into the timer, so the label has its text at once and `shown`
  // travels along; the first frame does not draw the same number again.
  redraw();
  label.everyFrame(tickTimer, std::move(redraw));
}

}  // namespace

void countdown(Label& label, std::function<Countdown()> source, std::function<void(int)> changed,
               CountdownFormat format) {
  tick(
      label, [source = std::move(source)] { return source().left(); },
      [changed = std::move(changed), format](Label& shown, int left) {
        shown.setText(Utility::getLeftTimeString(left, format));
        // Comes after the text is set, so a listener may write over it.
        if (changed) changed(left);
      });
}

void activityCountdown(Label& label, std::function<Countdown()> source) {
  tick(
      label, [source = std::move(source)] { return source().left(); },
      // Written in a kept text, since it changes every second.
      [words = Utility::activityTimeWords(), text = std::string()](Label& shown, int left) mutable {
        Utility::writeActivityTime(words, left, text);
        shown.setText(text);
      });
}

void countdownWhileLeft(Label& label, std::function<Countdown()> source) {
  countdownWritten(label, std::move(source), [](Label& shown, int left) {
    // A countdown that is already over at the start leaves the label's earlier text untouched.
    if (left >= 1) shown.setText(Utility::getLeftTimeString(left));
  });
}

// `write` is called unchecked, unlike `changed` in `countdown`, so it must not be empty.
void countdownWritten(Label& label, std::function<Countdown()> source, std::function<void(Label&, int)> write) {
  tick(
      label, [source = std::move(source)] { return source().left(); }, std::move(write));
}

void serverClock(Label& label) {
  // Changes are judged on the unshifted time; the zone is applied only when drawing.
  tick(label, Utility::getCurrentServerTime, [](Label& shown, int now) {
    shown.setText(Utility::getTimeString(Utility::toServerZone(now, g_server_timezone), TimeFormat::Clock));
  });
}

}  // namespace ticking
