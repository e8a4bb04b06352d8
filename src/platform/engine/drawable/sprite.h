#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/render/quad.h"
#include "platform/engine/render/sprite_frame.h"
#include "platform/engine/scene/node.h"

namespace engine {

/// A picture, anchored at its centre. It takes the size of whatever it is given to show; a size set afterwards moves
/// the anchor but does not stretch the picture.
class Sprite : public Node {
 public:
  /// Shows nothing, and has no size, until it is given a picture.
  static Owned<Sprite> create();
  /// Null for a missing picture, which is reported. `textureCache().exists(path)` asks without reporting.
  static Owned<Sprite> create(std::string_view path);
  /// `rect` is in pixels from the picture's upper-left corner.
  static Owned<Sprite> create(std::string_view path, const Rect& rect);
  /// Never null: a missing picture is reported and leaves the sprite empty.
  static Owned<Sprite> createOrEmpty(std::string_view path);
  /// For a picture that only the server names, and which the main thread must not wait for: when its size is known
  /// it is shown as `create`'s is; else a decoder thread reads it, and the sprite has no size and shows nothing until
  /// the picture is in, a frame or two later. Whatever is placed by its size goes in `whenPictureIn`. The caller has
  /// made sure that the file is there.
  static Owned<Sprite> createComing(std::string_view path);
  static Owned<Sprite> createWithTexture(TexturePtr texture);
  static Owned<Sprite> createWithFrame(SpriteFrame frame);
  /// Null for a name that the frame cache lacks, which is reported.
  static Owned<Sprite> createWithFrameName(std::string_view name);

  Sprite();

  const SpriteFrame& frame() const { return frame_; }
  void setFrame(SpriteFrame frame);
  /// Shows all of another picture file. A missing one is reported, changes nothing, and answers false.
  bool setPicture(std::string_view path);
  /// Shows another picture file as `createComing` does, and until it is in, what it showed.
  void setComingPicture(std::string_view path);
  /// Whether the picture of `createComing` or `setComingPicture` is still on its way, and its path.
  bool pictureComing() const { return coming_ && !coming_->path.empty(); }
  const std::string& comingPicture() const;
  /// Runs `layout` at once, or once the picture that is on its way is in and the sprite has its size; not at all when
  /// it can't be read. What it places on the sprite then lies as it would have with the picture in at once.
  void whenPictureIn(std::function<void(Sprite&)> layout);
  /// The same, but also when the picture can't be read, and the sprite stays as it was: for what must not wait on it
  /// for ever.
  void whenPictureSettled(std::function<void(Sprite&)> then);
  /// Reads the picture that is on its way here and now, for a caller that must lay out by its size at once.
  void takePictureNow();
  /// The name of the sheet frame that is shown, or else of the texture; empty without one.
  const std::string& pictureName() const;

  const TexturePtr& texture() const { return frame_.texture; }
  /// Keeps the rectangle, and so the size.
  void setTexture(TexturePtr texture);
  const Rect& textureRect() const { return frame_.rect; }
  void setTextureRect(const Rect& rect);

  /// Flips mirror the picture alone, not the children.
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void setFlipX(bool flip);
  void setFlipY(bool flip);

  Shading shading() const { return shading_; }
  void setShading(Shading shading) { shading_ = shading; }

  void draw(Renderer& renderer, const Affine& world) override;

 protected:
  /// Where the picture lies in the sprite's own space.
  Rect pictureArea() const;
  void drawInColor(Renderer& renderer, const Affine& world, Color color) const;

 private:
  /// Which of the texture's pixels the picture shows. Both are worked out as it is drawn rather than kept: a long list
  /// has a picture or a word or more a row.
  TexelMap pictureTexels() const;
  void pictureIn(TexturePtr texture);
  /// Ends the wait for the picture on its way, which is `in` or can't be read.
  void settleComing(bool in);

  /// A picture on its way, and what waits for it. Few sprites ever wait for one, so it is kept apart, made when the
  /// first is asked for: a long list's pictures and words are that much smaller.
  struct Coming {
    std::string path;
    std::vector<std::function<void(Sprite&)>> whenIn;
    std::vector<std::function<void(Sprite&)>> whenSettled;
  };

  Shading shading_ = Shading::tinted;
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteFrame frame_;
  std::unique_ptr<Coming> coming_;
};

}  // namespace engine
