#pragma once

#include <string>
#include <string_view>

// The resource folders. These are names for the engine's search paths, not places on the disk.
namespace Utility {

inline std::string getResPath() { return {}; }

inline std::string getImagePath(std::string_view name) { return getResPath().append("images/").append(name); }
inline std::string getMapPath(std::string_view name) { return getResPath().append("ui/").append(name); }
inline std::string getAniPath(std::string_view name) { return getResPath().append("ani/").append(name); }
inline std::string getAniImagesPath(std::string_view name) { return getResPath().append("ani_images/").append(name); }
inline std::string getActionPath(std::string_view name) { return getResPath().append("action/").append(name); }
inline std::string getParticlePath(std::string_view name) { return getResPath().append("particle/").append(name); }
inline std::string getOthersPath(std::string_view name) { return getResPath().append("others/").append(name); }

inline std::string getSoundBgPath(std::string_view name) {
  return getResPath().append("sound/background/").append(name);
}
inline std::string getSoundEffectPath(std::string_view name) {
  return getResPath().append("sound/effect/").append(name);
}

}  // namespace Utility
