/*
 * Turns sound names into files for the current output; a name without a file gets no further than
 * the report.
 */
#include "platform/engine/audio/audio.h"

#include <algorithm>

#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/resource/files.h"

namespace engine {
namespace {

std::optional<std::filesystem::path> findSound(std::string_view name) {
  auto file = files::find(name);
  if (!file) reportMissing("sound", name);
  return file;
}

}  // namespace

void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
  // Null brings back the silent output, so `output_` can be called everywhere without a test.
  output_ = output ? std::move(output) : std::make_unique<AudioOutput>();
  // The new output has not heard of a volume that was set before it came.
  output_->setMusicVolume(musicVolume_);
}

// The path is dropped: the search is made for its report alone.
void Audio::preloadMusic(std::string_view name) { findSound(name); }

void Audio::playMusic(std::string_view name, bool loop) {
  if (const auto file = findSound(name)) output_->playMusic(*file, loop);
}

void Audio::setMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.f, 1.f);
  output_->setMusicVolume(musicVolume_);
}

void Audio::preloadEffect(std::string_view name) {
  if (const auto file = findSound(name)) output_->preloadEffect(*file);
}

void Audio::playEffect(std::string_view name) {
  if (const auto file = findSound(name)) output_->playEffect(*file);
}

Audio& audio() { return service<Audio>(); }

}  // namespace engine
