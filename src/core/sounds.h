#pragma once

#include <string_view>

// Music and effects under the player's sound settings. Playing takes a name in the sound folders; preloading takes a
// whole resource path.
namespace Utility {

/// Muted music plays too, at volume 0, so that switching it on needs no restart.
void playSoundBg(std::string_view name, float volume, bool loop);
void stopSoundBg();
void preLoadSoundBg(std::string_view path);

void playSoundEffect(std::string_view name);
void stopAllSoundEffects();
void preLoadSoundEffect(std::string_view path);

}  // namespace Utility
