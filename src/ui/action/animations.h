#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/animation.h"

namespace Utility {

/// The frame animation of that name, read from "ani/<name>.plist" if it is not cached. Null, and reported, when that
/// file does not define it.
engine::AnimationPtr createAniWithName(std::string_view name);

/// Caches every animation that the file defines: an array of the seconds a frame, then the frames' pictures.
void createAniWithFile(std::string_view path);
/// The pictures of the frames of every animation that the file defines, for a loader to read ahead.
std::vector<std::string> aniPictures(std::string_view path);

}  // namespace Utility
