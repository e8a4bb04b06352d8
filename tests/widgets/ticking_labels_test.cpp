/*
 * Checks labels that rewrite themselves as time passes: countdowns and the server clock. A label
 * that logs its writes shows not only the final text but also how often it was set, and the wall
 * clock starts from a fixed second.
 */
#include "widgets/ticking_labels.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/engine/drawable/label.h"
#include "tests/support/engine/running_scene.h"

namespace {

using testing::ElementsAre;

/// Notes every text that it is given.
struct WrittenLabel : engine::Label {
  WrittenLabel() : Label("", {}) {}
  void setText(std::string_view text) override {
    // Logged before it is passed on, so a repeated identical text counts as another write.
    writes.emplace_back(text);
    Label::setText(text);
  }
  std::vector<std::string> writes;
};

class TickingLabels : public RunningScene {
 protected:
  TickingLabels() { engine::wallClock().set(1'000'000); }
};

TEST_F(TickingLabels, ACountdownIsWrittenOncePerSecondStopsAtNoughtAndFollowsARestart) {
  WrittenLabel& label = add<WrittenLabel>();
  Countdown wait;
  wait.start(2);
  std::vector<int> heard;
  // The countdown is handed over as a function that reads the local variable, so the later restart
  // is seen without a second call. 3700 seconds read as 01:01:40.
  ticking::countdown(
      label, [&] { return wait; }, [&](int left) { heard.push_back(left); });
  seconds(4);
  EXPECT_THAT(label.writes, ElementsAre("00:00:02", "00:00:01", "00:00:00"));

  wait.start(3700);
  frames(1);
  EXPECT_EQ(label.text(), "01:01:40");
  EXPECT_THAT(heard, ElementsAre(2, 1, 0, 3700));
}

TEST_F(TickingLabels, ACountdownThatArrivedLongAgoShowsNought) {
  WrittenLabel& label = add<WrittenLabel>();
  // This ended 3590 seconds ago; the remainder must stop at zero and be written once, not every
  // frame.
  const Countdown past{.seconds = 10, .recvTime = 1'000'000 - 3600};
  ticking::countdown(
      label, [past] { return past; }, {}, CountdownFormat::MinutesSeconds);
  frames(3);
  EXPECT_THAT(label.writes, ElementsAre("00:00"));
}

TEST_F(TickingLabels, TheClockIsWrittenWhenTheSecondChangesAndStopsWithItsLabel) {
  WrittenLabel& label = add<WrittenLabel>();
  ticking::serverClock(label);
  // Two and a half seconds give three writes: one at the start and one at each of the two changes.
  seconds(2.5);
  EXPECT_EQ(label.writes.size(), 3U);
  label.removeFromParent();
  // Nothing is compared here; the clock just has to keep running without its label.
  seconds(2);
}

}  // namespace
