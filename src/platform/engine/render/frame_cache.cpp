#include "platform/engine/render/frame_cache.h"

#include <cmath>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/plist.h"

namespace engine {
namespace {

/// Sheet tools have written three sets of keys over time; each entry shows by its own keys which it uses.
SpriteFrame readFrame(const Plist& entry) {
  if (entry.has("frame")) {
    return {.rect = entry["frame"].rect(),
            .rotated = entry["rotated"].boolean(),
            .offset = entry["offset"].point(),
            .untrimmedSize = entry["sourceSize"].size()};
  }
  if (entry.has("textureRect")) {
    return {.rect = entry["textureRect"].rect(),
            .rotated = entry["textureRotated"].boolean(),
            .offset = entry["spriteOffset"].point(),
            .untrimmedSize = entry["spriteSourceSize"].size()};
  }
  return {.rect = {{entry["x"].real(), entry["y"].real()}, {entry["width"].real(), entry["height"].real()}},
          .offset = {entry["offsetX"].real(), entry["offsetY"].real()},
          .untrimmedSize = {std::abs(entry["originalWidth"].real()), std::abs(entry["originalHeight"].real())}};
}

/// The picture that the sheet names beside itself, or else the PNG of the sheet's own name.
std::string picturePath(std::filesystem::path sheetPath, const Plist& sheet) {
  const std::string& named = sheet["metadata"]["textureFileName"].text();
  return named.empty() ? sheetPath.replace_extension(".png") : sheetPath.replace_filename(named);
}

/// A sheet that says its picture's size has the picture read by a decoder thread, as its frames are first drawn.
TexturePtr sheetPicture(const std::string& path, const Plist& size) {
  const Size said = size.size();
  if (said.width <= 0 || said.height <= 0) return textureCache().load(path);
  if (textureCache().exists(path)) return textureCache().loadLater(path, said);
  reportMissing("picture", path);
  return nullptr;
}

}  // namespace

bool FrameCache::addSheet(std::string_view path) {
  if (sheets_.contains(path)) return true;
  // Remembered: a figure's sheets come and go with the screens that show it, and reading one is a frame's work.
  const std::shared_ptr<const Plist> described = cachedPlist(path);
  const Plist& sheet = *described;
  if (!sheet["frames"].isDictionary()) {
    reportMissing("sprite sheet", path);
    return false;
  }
  const TexturePtr texture = sheetPicture(picturePath(path, sheet), sheet["metadata"]["size"]);
  if (!texture) return false;

  for (const auto& [name, entry] : sheet["frames"].entries()) {
    SpriteFrame frame = readFrame(entry);
    frame.texture = texture;
    frame.name = std::make_shared<const std::string>(name);
    if (frame.untrimmedSize == Size()) frame.untrimmedSize = frame.rect.size;
    add(name, std::move(frame));
  }
  sheets_.emplace(path, texture);
  return true;
}

void FrameCache::add(std::string_view name, SpriteFrame frame) {
  if (frames_.emplace(name, std::move(frame)).second) ++changes_;
}

const SpriteFrame* FrameCache::find(std::string_view name) const {
  const auto found = frames_.find(name);
  return found == frames_.end() ? nullptr : &found->second;
}

void FrameCache::dropUnused() {
  std::unordered_map<const Texture*, long> outsideUsers;
  const auto discount = [&](const TexturePtr& texture) {
    if (!texture) return;
    const auto [users, first] = outsideUsers.emplace(texture.get(), texture.use_count());
    if (first && textureCache().find(texture->name()) == texture) --users->second;
    --users->second;
  };
  for (const auto& [name, frame] : frames_) discount(frame.texture);
  for (const auto& [path, texture] : sheets_) discount(texture);

  if (std::erase_if(frames_, [&](const auto& entry) { return outsideUsers[entry.second.texture.get()] == 0; }) > 0) {
    ++changes_;
  }
  std::erase_if(sheets_, [&](const auto& entry) { return outsideUsers[entry.second.get()] == 0; });
}

void FrameCache::clear() {
  ++changes_;
  frames_.clear();
  sheets_.clear();
}

FrameCache& frameCache() { return service<FrameCache>(); }

}  // namespace engine
