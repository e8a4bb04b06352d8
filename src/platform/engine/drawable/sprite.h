#pragma once

#include <string>
#include <string_view>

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
  static Owned<Sprite> createWithTexture(TexturePtr texture);
  static Owned<Sprite> createWithFrame(SpriteFrame frame);
  /// Null for a name that the frame cache lacks, which is reported.
  static Owned<Sprite> createWithFrameName(std::string_view name);

  Sprite();

  const SpriteFrame& frame() const { return frame_; }
  void setFrame(SpriteFrame frame);
  /// Shows all of another picture file. A missing one is reported, changes nothing, and answers false.
  bool setPicture(std::string_view path);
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
  const Rect& pictureArea() const { return area_; }
  void drawInColor(Renderer& renderer, const Affine& world, Color color) const;

 private:
  void placePicture();

  Rect area_;
  TexelMap texels_;
  Shading shading_ = Shading::tinted;
  bool flipX_ = false;
  bool flipY_ = false;
  SpriteFrame frame_;
};

}  // namespace engine
