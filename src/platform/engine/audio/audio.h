#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

/// The loudspeaker, which the host supplies. This base is the silent one. The files that it is given exist.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  virtual void playMusic(const std::filesystem::path& /*file*/, bool /*loop*/) {}
  virtual void stopMusic() {}
  virtual void setMusicPaused(bool /*paused*/) {}
  virtual void setMusicVolume(float /*volume*/) {}

  virtual void preloadEffect(const std::filesystem::path& /*file*/) {}
  virtual void playEffect(const std::filesystem::path& /*file*/) {}
  virtual void stopAllEffects() {}
};

/// One piece of music and any number of effects, by resource name. A name that is not found is reported.
class Audio {
 public:
  void setOutput(std::unique_ptr<AudioOutput> output);

  /// Music is streamed, so this only makes sure that it is there.
  void preloadMusic(std::string_view name);
  void playMusic(std::string_view name, bool loop);
  void stopMusic() { output_->stopMusic(); }
  void pauseMusic() { output_->setMusicPaused(true); }
  void resumeMusic() { output_->setMusicPaused(false); }
  /// From 0 to 1. It holds for later pieces too.
  void setMusicVolume(float volume);
  float musicVolume() const { return musicVolume_; }

  void preloadEffect(std::string_view name);
  void playEffect(std::string_view name);
  void stopAllEffects() { output_->stopAllEffects(); }

 private:
  std::unique_ptr<AudioOutput> output_ = std::make_unique<AudioOutput>();
  float musicVolume_ = 1;
};

Audio& audio();

}  // namespace engine
