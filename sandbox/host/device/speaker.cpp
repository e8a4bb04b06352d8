#include "sandbox/host/device/speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>

#include "platform/engine/base/log.h"

namespace sandbox {
namespace {

constexpr int samplesPerSecond = 44100;
constexpr int stereo = 2;
constexpr int samplesPerBuffer = 1024;
constexpr int simultaneousEffects = 16;
constexpr int anyChannel = -1, allChannels = -1, forever = -1;

template <auto release>
struct Releaser {
  void operator()(auto* resource) const { release(resource); }
};

class Speaker : public engine::AudioOutput {
 public:
  ~Speaker() override {
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playMusic(const std::filesystem::path& file, bool loop) override {
    // The format is told by the contents, whatever the extension claims.
    music_.reset(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE));
    if (!music_ || Mix_PlayMusic(music_.get(), loop ? forever : 1) != 0) complain(file);
  }
  void stopMusic() override { music_.reset(); }
  void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
  void setMusicVolume(float volume) override { Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME)); }

  void preloadEffect(const std::filesystem::path& file) override { effect(file); }
  void playEffect(const std::filesystem::path& file) override {
    if (Mix_Chunk* sound = effect(file)) Mix_PlayChannel(anyChannel, sound, 0);
  }
  void stopAllEffects() override { Mix_HaltChannel(allChannels); }

 private:
  static void complain(const std::filesystem::path& file) {
    engine::logLine("sound: cannot play {}: {}", file.string(), Mix_GetError());
  }

  /// Null for a file that cannot be read, which is tried only once.
  Mix_Chunk* effect(const std::filesystem::path& file) {
    const auto [entry, isNew] = effects_.try_emplace(file);
    if (isNew) {
      // Left to close the stream itself, the mixer forgets to when the file is no sound.
      const std::unique_ptr<SDL_RWops, Releaser<SDL_RWclose>> stream(SDL_RWFromFile(file.c_str(), "rb"));
      if (stream) entry->second.reset(Mix_LoadWAV_RW(stream.get(), SDL_FALSE));
      if (!entry->second) complain(file);
    }
    return entry->second.get();
  }

  std::unique_ptr<Mix_Music, Releaser<Mix_FreeMusic>> music_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Releaser<Mix_FreeChunk>>> effects_;
};

/// Keeps what the sound libraries print while they look for a device off the terminal: without one, they write a page
/// of errors before giving up, where our own log says it in one line.
class QuietErrors {
 public:
  QuietErrors() {
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    saved_ = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ >= 0) ::dup2(nowhere, STDERR_FILENO);
    ::close(nowhere);
  }
  ~QuietErrors() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  int saved_ = -1;
};

bool openDevice() {
  const QuietErrors quiet;
  return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
         Mix_OpenAudio(samplesPerSecond, MIX_DEFAULT_FORMAT, stereo, samplesPerBuffer) == 0;
}

}  // namespace

std::unique_ptr<engine::AudioOutput> openSpeaker() {
  if (openDevice()) {
    Mix_AllocateChannels(simultaneousEffects);
    return std::make_unique<Speaker>();
  }
  engine::logLine("sound: playing without: {}", SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return std::make_unique<engine::AudioOutput>();
}

}  // namespace sandbox
