#include "core/sounds.h"

#include "core/resource_paths.h"
#include "core/store/settings.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/base/log.h"

using engine::audio;

namespace Utility {

void playSoundBg(std::string_view name, float volume, bool loop) {
  audio().playMusic(getSoundBgPath(name), loop);
  if (DataBase::settings().isBackground) audio().setMusicVolume(volume);
}

void stopSoundBg() { audio().stopMusic(); }

void preLoadSoundBg(std::string_view path) { audio().preloadMusic(path); }

void playSoundEffect(std::string_view name) {
  const std::string path = getSoundEffectPath(name);
  engine::logLine("sound = {}", path);
  if (DataBase::settings().isSound) audio().playEffect(path);
}

void stopAllSoundEffects() { audio().stopAllEffects(); }

void preLoadSoundEffect(std::string_view path) { audio().preloadEffect(path); }

}  // namespace Utility
