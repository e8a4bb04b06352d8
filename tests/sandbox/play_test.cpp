/*
 * Runs the built desktop game as a separate process and judges it from outside, by its exit
 * status, its printed text and the files it leaves. Each run happens in a temporary folder that
 * serves as working directory and data home, so pictures, scripts and saved data are found there.
 * The script of steps goes in through standard input unless an option names a file.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "platform/engine/render/image.h"
#include "sandbox/paths.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using testing::HasSubstr;

class Play : public testing::Test {
 protected:
  /// Runs the desktop game in the folder, with no display, and answers its exit status.
  int play(std::string_view options, std::string_view input = "") {
    // Written even when empty, since the command line below redirects from it.
    folder.write("input", input);
    const auto line =
        fmt::format("cd '{0}' && DISPLAY= WAYLAND_DISPLAY= XDG_DATA_HOME='{0}' '{1}' {2} <input >output 2>&1",
                    folder.path().string(), (sandbox::buildFolder() / "stormrank_play").string(), options);
    // The result is a wait status, not an exit code. A shell that did not exit normally gives -1,
    // which satisfies neither the checks for 0 nor those for more than 0.
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Holds standard output and errors of the latest run only, as each run overwrites the file.
  std::string output() const { return folder.read("output"); }

  TempFolder folder;
};

TEST_F(Play, AHeadlessRunTakesAPictureOfTheAskedSize) {
  ASSERT_EQ(play("--headless --size 800x480 --player veteran", "wait 0.1\nshot first.png\n"), 0) << output();
  EXPECT_EQ(engine::measureImage(folder.read("first.png"), "first.png"), (engine::Size{800, 480}));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "stormrank/veteran"));
}

TEST_F(Play, TheChannelChoosesTheTopUpScreen) {
  ASSERT_EQ(play("--headless --player veteran --channel 800036", "popup 92\nuntil ChargeMolPointsLayer\n"), 0)
      << output();
}

TEST_F(Play, WhatCannotBeDoneEndsTheRunWithItsReason) {
  folder.write("walk", "wait 0\ntap btn_nothing\n");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "try --headless"},
      {"--headless --script walk", "line 2: tap btn_nothing"},
      {"--headless --script nowhere", "cannot read nowhere"},
      {"--headless --resources nowhere", "no resources"},
      {"--size 800", "--size cannot be"},
      {"--login-host example:70000", "--login-host cannot be"},
      {"--player old", "--player cannot be"},
      {"--channel mol", "--channel cannot be"},
      {"--data", "needs a value"},
      {"--fast", "no option --fast"},
  };
  for (const auto& [options, reason] : cases) {
    EXPECT_GT(play(options), 0) << options;
    EXPECT_THAT(output(), HasSubstr(reason));
  }
}

}  // namespace
