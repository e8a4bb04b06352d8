/*
 * Plays one music file and one effect with the switches off and then on, and compares the names
 * that reach the audio output, which Listener collects in order.
 */
#include "core/sounds.h"

#include <gmock/gmock.h>

#include "core/store/settings.h"
#include "platform/engine/audio/audio.h"
#include "tests/support/engine/temp_folder.h"

namespace {

struct Listener : engine::AudioOutput {
  explicit Listener(std::vector<std::string>& heard) : heard(heard) {}
  void playMusic(const std::filesystem::path& file, bool) override { heard.push_back(file.filename()); }
  void playEffect(const std::filesystem::path& file) override { heard.push_back(file.filename()); }

  std::vector<std::string>& heard;
};

TEST(Sounds, MutedEffectsAreDroppedWhileMutedMusicPlaysSilently) {
  const MountedFolder folder;
  folder.write("sound/background/home.mp3", "x");
  folder.write("sound/effect/click.wav", "x");
  std::vector<std::string> heard;
  engine::audio().setOutput(std::make_unique<Listener>(heard));
  engine::audio().setMusicVolume(0);

  for (bool switchedOn : {false, true}) {
    DataBase::switchSound(switchedOn);
    DataBase::switchMusic(switchedOn);
    // Zeroed again after the switches, so a volume of 0.5 below has to come from playSoundBg
    // itself.
    engine::audio().setMusicVolume(0);
    Utility::playSoundBg("home.mp3", 0.5f, true);
    Utility::playSoundEffect("click.wav");
    EXPECT_EQ(engine::audio().musicVolume(), switchedOn ? 0.5f : 0);
  }
  // The first home.mp3 is from the muted round, which leaves no click.wav.
  EXPECT_THAT(heard, testing::ElementsAre("home.mp3", "home.mp3", "click.wav"));
}

}  // namespace
