#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/render/texture.h"

namespace engine {

/// The textures in use, by the path of their picture or by a key of the caller's choice.
class TextureCache {
 public:
  using Completion = std::function<void(TexturePtr)>;

  TextureCache();
  ~TextureCache();

  /// The texture held under `path`, or else that picture file's. Null when the file is missing, which is reported, or
  /// damaged, which is logged.
  TexturePtr load(std::string_view path);
  /// Decodes the file on another thread and calls `done` in a later frame, with null on failure. Wrap `done` in its
  /// owner's `guard`.
  void loadInBackground(std::string_view path, Completion done);
  /// Whether the background thread still has pictures to read.
  bool isDecoding() const;
  /// Whether `load` has something to read. Reports nothing.
  bool exists(std::string_view path) const;

  /// Null when nothing is held under `key`; never reads a file.
  TexturePtr find(std::string_view key) const;
  /// Registers a picture. When the key is taken, the texture that holds it stays, and is the answer.
  TexturePtr add(std::string_view key, Image image);

  /// Forgets the textures that nothing else refers to.
  void dropUnused();
  std::size_t count() const { return textures_.size(); }
  void logContents() const;

 private:
  class Loader;

  TexturePtr keep(TexturePtr texture);

  std::map<std::string, TexturePtr, std::less<>> textures_;
  std::unique_ptr<Loader> loader_;  // started by the first background load
};

TextureCache& textureCache();

}  // namespace engine
