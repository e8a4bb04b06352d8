/*
 * Plays a broken file and then a real one through the speaker, and looks for sound in what SDL's
 * disk driver writes to a file.
 */
#include "sandbox/host/device/speaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sandbox/paths.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using namespace std::chrono_literals;

const std::filesystem::path tone = sandbox::packFolder() / "sound/background/speaker_trial.mp3";

/// Whether anything but silence comes out of a sound device that writes to a file.
bool isHeard(const std::function<void(engine::AudioOutput&)>& play) {
  const TempFolder folder;
  // SDL reads both variables when audio is opened, so they have to be set before openSpeaker().
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (folder.path() / "samples").c_str(), 1);
  const auto speaker = sandbox::openSpeaker();
  play(*speaker);
  for (const auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;) {
    // Silence is written as zero bytes, so the first other byte proves sound. The file is read
    // afresh until then, for at most 30 seconds.
    if (folder.read("samples").find_first_not_of('\0') != std::string::npos) return true;
    std::this_thread::yield();
  }
  return false;
}

TEST(Speaker, PlaysMusicAndEffectsAndSurvivesWhatIsNoSound) {
  const TempFolder folder;
  const auto rubbish = folder.write("rubbish.wav", "no sound");
  EXPECT_TRUE(isHeard([&](engine::AudioOutput& speaker) {
    // The broken file goes first, so the tone is heard only if the speaker still works after it.
    speaker.playMusic(rubbish, true);
    speaker.playMusic(tone, true);
  }));
  EXPECT_TRUE(isHeard([&](engine::AudioOutput& speaker) {
    speaker.playEffect(rubbish);
    speaker.playEffect(tone);
  }));
}

}  // namespace
