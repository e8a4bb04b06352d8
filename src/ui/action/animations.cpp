/*
 * Reads frame animations from plist files into the engine's animation cache and hands them out by
 * name. A request looks in the cache first; on a miss it loads the file of that name, which may
 * define several animations, and looks again.
 */
#include "ui/action/animations.h"

#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/base/log.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/plist.h"

using namespace engine;

namespace Utility {
namespace {

/// A picture that no sheet holds becomes a frame of its own.
const SpriteFrame* frameOf(std::string_view picture) {
  // A texture loaded for one picture is registered under that picture's frame name, so the next
  // request for it ends at this lookup.
  if (const SpriteFrame* frame = getSpriteFrame(picture)) return frame;
  if (TexturePtr texture = textureCache().load(getImagePath(picture))) {
    frameCache().add(frameNameOf(picture), SpriteFrame::whole(std::move(texture)));
  }
  return getSpriteFrame(picture);
}

Animation readAnimation(const Plist& texts) {
  Animation animation{.secondsPerFrame = texts.item(0).real()};
  // Item 0 holds the seconds, so the pictures start at 1. One that cannot be found is skipped: 0.1
  // and three pictures, one of them missing, give two frames and 0.2 seconds.
  for (std::size_t index = 1; index < texts.items().size(); ++index) {
    if (const SpriteFrame* frame = frameOf(texts.item(index).text())) animation.frames.push_back(*frame);
  }
  return animation;
}

}  // namespace

AnimationPtr createAniWithName(std::string_view name) {
  if (!animationCache().find(name)) createAniWithFile(getAniPath(name) + ".plist");
  AnimationPtr animation = animationCache().find(name);
  if (!animation) reportMissing("animation", name);
  return animation;
}

void createAniWithFile(std::string_view path) {
  const Plist file = readPlist(path);
  for (const auto& [name, texts] : file.entries()) animationCache().add(name, readAnimation(texts));
}

std::vector<std::string> aniPictures(std::string_view path) {
  std::vector<std::string> pictures;
  const Plist file = readPlist(path);
  for (const auto& [name, texts] : file.entries()) {
    for (std::size_t index = 1; index < texts.items().size(); ++index) pictures.push_back(texts.item(index).text());
  }
  return pictures;
}

}  // namespace Utility
