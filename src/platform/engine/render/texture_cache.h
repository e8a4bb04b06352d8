#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/texture.h"

namespace engine {

/// The textures in use, by the path of their picture or by a key of the caller's choice.
class TextureCache {
 public:
  using Completion = std::function<void(TexturePtr)>;

  TextureCache();
  ~TextureCache();

  /// The texture held under `path`, or else that picture file's, or the pixels that a decoder made of it and that wait
  /// for a frame to take them in. Null when the file is missing, which is reported, or damaged, which is logged. A
  /// picture that was read before and let go keeps its size here, and is read again by a decoder thread: it is drawn
  /// once its pixels are in.
  TexturePtr load(std::string_view path);
  /// The texture of a picture file whose size is known, as a sheet's description says it, made without reading the
  /// file: a decoder thread reads it when it is first to be drawn, or when a screen readies its pictures.
  TexturePtr loadLater(std::string_view path, Size size);
  /// The texture held under `path`, or one of a picture whose size is known, which is then read as `loadLater`'s is;
  /// null when the file would have to be read to know its size. Reads nothing.
  TexturePtr loadIfSized(std::string_view path);
  /// Reads and decodes the file on a decoder thread, and calls `done` on the main thread in a later frame, with null
  /// on failure. A texture already held is the answer, once it has pixels. Wrap `done` in its owner's `guard`. Those
  /// who ask for a file that is already on its way wait for the same reading, in the order they asked: the rows of a
  /// long list that show one icon have it read and decoded once. Each frame takes in the decoded pictures, in the
  /// order they were decoded, for a share of its own work, and leaves the rest to the frames after it; a `load`
  /// meanwhile has the pixels made for it.
  void loadAsync(std::string_view path, Completion done);
  /// As `loadAsync` for each, for pictures that may not be there, as those that a layout lists: a missing or empty file
  /// is passed over without a word, and `done` gets null for it. The main thread does not look for the files.
  void readAheadAsync(const std::vector<std::string>& paths, const Completion& done);
  /// Has a decoder thread decode the pixels of a picture file's texture that awaits decoding, which it takes in a
  /// later frame if it still needs them then. Asking again while one is at it does nothing.
  void decodeAsync(const Texture& texture);
  /// The same for many, which are handed to the decoder threads at once.
  void decodeAsync(const std::vector<const Texture*>& textures);
  /// Whether the decoder threads still have pictures to read.
  bool isDecoding() const;
  /// Whether `load` has something to read. Reports nothing.
  bool exists(std::string_view path) const;
  /// Whether `load` would read that file where it is asked: nothing holds it, and its size is not known.
  bool readsInPlace(std::string_view path) const { return !find(path) && !sizes_.contains(path); }

  /// Null when nothing is held under `key`; never reads a file.
  TexturePtr find(std::string_view key) const;
  /// Registers a picture. When the key is taken, the texture that holds it stays, and is the answer.
  TexturePtr add(std::string_view key, Image image);

  /// Forgets the textures that nothing else refers to, unless told to keep them.
  void dropUnused();
  /// While set, what was read stays read: for a harness that opens one screen after another, and would otherwise
  /// decode the same pictures again for each.
  void keepUnused(bool keep) { keepUnused_ = keep; }
  /// Forgets the sizes of the pictures that were let go, as files replaced on disk may have others. What is held
  /// stays as it was read.
  void forgetSizes() { sizes_.clear(); }
  std::size_t count() const { return textures_.size(); }
  /// How many picture files `load` has read, on the thread that asked, rather than a decoder thread ahead of time.
  std::size_t filesReadInPlace() const { return readInPlace_->count; }
  /// From now on, keeps the names of the files that it counts there, for a benchmark to say what each opening read.
  void keepNamesReadInPlace() { readInPlace_->keepNames = true; }
  const std::vector<std::string>& namesReadInPlace() const { return readInPlace_->names; }
  /// Pixels that are done with, as those copied into the GL context: a large picture's are freed by a decoder thread,
  /// as unmapping their pages is a call into the system.
  void letGo(Image image);
  /// Writes what it holds to the log, a line a texture and one for all; a decoder thread writes them, in order.
  void logContents();

 private:
  class Loader;
  struct Decoding;
  struct Released;

  Loader& loader();
  TexturePtr keep(TexturePtr texture);
  TexturePtr keepUnread(std::string_view path, Size size);
  void finish(Decoding decoding, const Completion& done);
  /// Has the file read unless it already is for the same kind of request, and `done` called when it is in.
  void readOnce(Decoding decoding, Completion done, std::vector<std::pair<Decoding, Completion>>& batch);

  std::map<std::string, TexturePtr, std::less<>> textures_;
  bool keepUnused_ = false;
  std::unique_ptr<Loader> loader_;  // started by the first asynchronous load
  /// Those waiting for each file on its way, by its path and whether it may be missing.
  std::map<std::pair<std::string, bool>, std::vector<Completion>, std::less<>> waiting_;
  /// The sizes of the picture files that were read, which outlive their textures.
  std::map<std::string, Size, std::less<>> sizes_;
  struct ReadInPlace {
    std::size_t count = 0;
    bool keepNames = false;
    std::vector<std::string> names;

    void add(std::string_view file);
  };
  /// Shared with the textures that read their files where they are asked.
  std::shared_ptr<ReadInPlace> readInPlace_ = std::make_shared<ReadInPlace>();
};

TextureCache& textureCache();

}  // namespace engine
