#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/base/geometry.h"
#include "platform/engine/render/image.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It needs no GL context: its pixels are made when somebody first asks for them, and
/// uploaded when it is first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  /// Makes the pixels, as often as they are needed, into an image that is empty or, when they are kept (see
  /// `repaint`), holds the last ones.
  using Painter = std::function<void(Image&)>;
  /// Work that painting takes first, which can be done ahead in parts and lasts, as rendering a text's glyphs that no
  /// text has used yet: does parts of it until `until`, the first whenever it is called, and answers true once none is
  /// left.
  using Readying = std::function<bool(std::chrono::steady_clock::time_point until)>;

  static TexturePtr fromImage(Image image, std::string name = {});
  static TexturePtr fromPainter(Size size, Painter painter, std::string name = {});
  /// A picture file's, by its path, of the size that the file says. It keeps the file's contents, which are small, and
  /// not its pixels: many are never drawn, and a drawn one's live in the GL context. The contents are decoded when the
  /// pixels are first needed, here or by a decoder thread; `decoded`, when given, saves the first decoding.
  static TexturePtr fromFile(std::string path, std::shared_ptr<const std::string> contents, Size size,
                             std::optional<Image> decoded);
  /// Reads a picture file where it is asked, on any thread; none when it is missing.
  using FileReader = std::function<std::optional<std::string>(const std::string& path)>;
  /// A picture file's whose size is known before it is read, as that of a sheet or of a picture that was let go: a
  /// decoder thread reads it, and until its pixels are in it is drawn as nothing. Whoever asks for its pixels before
  /// has `readInPlace` read the file.
  static TexturePtr unreadFile(std::string path, Size size, FileReader readInPlace);

  Texture(Size size, Painter painter, std::optional<Image> image, std::string name);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  /// The key under which the texture cache holds it, which for a picture file is the path it was asked for by.
  const std::string& name() const;
  Size size() const { return size_; }
  Rect bounds() const { return {{}, size_}; }
  /// Good until the texture is next drawn.
  const Image& image() const;

  /// The file that a picture file's texture decodes, which never changes once it is read and may be read on any
  /// thread; null for any other texture, and for one whose file is still to be read.
  const std::shared_ptr<const std::string>& fileContents() const;
  /// Whether it is a picture file's that has neither pixels nor a copy in the GL context, so that drawing it would
  /// first decode the file.
  bool awaitsDecoding() const;
  /// Whether it is a picture file's whose file is still to be read, by a decoder thread.
  bool unread() const { return !fileContents() && awaitsDecoding(); }
  /// Takes pixels decoded elsewhere from its file, unless it needs them no longer.
  void takePixels(Image image) const;
  /// The same for one whose file was still to be read, which keeps the file as well.
  void takePixels(Image image, std::shared_ptr<const std::string> contents) const;

  /// Has the painter paint again before the texture is next drawn, over the same copy in the GL context. From then on
  /// the texture keeps its pixels, so that a picture that keeps changing, such as a clock's, needs no new memory.
  void repaint();

  /// For a painter whose cost lies mostly in such work, so that readying it is timed rather than guessed from its size.
  void readyWith(Readying readying) { readying_ = std::move(readying); }
  /// Does that work until `until`; true once none is left, and at once for a texture without any.
  bool ready(std::chrono::steady_clock::time_point until) const { return !readying_ || readying_(until); }

  /// Whether enlarging blends neighbouring pixels; on at first.
  bool smooth() const { return smooth_; }
  void setSmooth(bool smooth) { smooth_ = smooth; }

 private:
  friend class Renderer;
  friend class TextureCache;

  /// The copy in the GL context. `retired` is its renderer's list of copies to delete, and expires with the renderer.
  struct Upload {
    unsigned id = 0;
    bool smooth = true;
    /// The pixels have been painted again since they were copied.
    bool stale = false;
    std::weak_ptr<std::vector<unsigned>> retired;
  };

  /// What only a named texture has, apart: a label's picture has neither a name nor a file, and a long list has a
  /// label or more a row.
  struct Source {
    std::string name;
    /// Set once, on the main thread, for a file that was read after its texture was made.
    std::shared_ptr<const std::string> fileContents;
  };

  /// Gives up the pixels if they can be made again and are not kept, for the caller to free.
  std::optional<Image> dropImage() const;

  /// Made with the texture, for a picture file's or one that has a name.
  std::unique_ptr<Source> source_;
  Size size_;
  bool smooth_ = true;
  bool keepsPixels_ = false;
  bool unread_ = false;
  mutable bool paintedAgain_ = false;
  /// A decoder thread has its file.
  mutable bool decoding_ = false;
  Painter painter_;
  Readying readying_;
  mutable std::optional<Image> image_;
  mutable Upload upload_;
};

}  // namespace engine
