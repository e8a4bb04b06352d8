/*
 * Shows a texture, or a part of one, as a tinted quad, and can take its picture later from an
 * asynchronous load. `setFrame` gives the node its size and ends any wait for a picture. Callbacks
 * registered during a wait are held in `coming_`, where a path that isn't empty means that the
 * wait is on. Flips and trimming are worked out at drawing time from the frame.
 */
#include "platform/engine/drawable/sprite.h"

#include <utility>

#include "platform/engine/base/log.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture_cache.h"

namespace engine {

Owned<Sprite> Sprite::create() { return make<Sprite>(); }

Owned<Sprite> Sprite::create(std::string_view path) {
  TexturePtr texture = textureCache().load(path);
  return texture ? createWithTexture(std::move(texture)) : nullptr;
}

Owned<Sprite> Sprite::create(std::string_view path, const Rect& rect) {
  Owned<Sprite> sprite = create(path);
  if (sprite) sprite->setTextureRect(rect);
  return sprite;
}

Owned<Sprite> Sprite::createOrEmpty(std::string_view path) { return createWithTexture(textureCache().load(path)); }

Owned<Sprite> Sprite::createComing(std::string_view path) {
  Owned<Sprite> sprite = create();
  sprite->setComingPicture(path);
  return sprite;
}

void Sprite::setComingPicture(std::string_view path) {
  if (TexturePtr sized = textureCache().loadIfSized(path)) return pictureIn(std::move(sized));
  if (!coming_) coming_ = std::make_unique<Coming>();
  // Asking again for the path already on its way starts no second load. Asking for another leaves
  // the waiting callbacks in their lists, where they now wait for the new picture.
  const bool asked = coming_->path == path;
  coming_->path = path;
  if (asked) return;
  // The lambda keeps its own string, because the caller's view may be gone and `coming_->path`
  // changed by the time the texture arrives.
  textureCache().loadAsync(path, guard([this, path = coming_->path](TexturePtr texture) {
                             // A picture asked for since takes its place.
                             if (path == comingPicture()) pictureIn(std::move(texture));
                           }));
}

const std::string& Sprite::comingPicture() const {
  static const std::string none;
  return coming_ ? coming_->path : none;
}

// A failed load leaves the frame alone and just ends the wait; a good one ends it through
// `setFrame`.
void Sprite::pictureIn(TexturePtr texture) {
  if (!texture) return settleComing(false);
  setFrame(SpriteFrame::whole(std::move(texture)));
}

void Sprite::settleComing(bool in) {
  if (!coming_) return;
  // The path is cleared and both lists are moved out before any callback runs. A callback that
  // calls `whenPictureIn` is then served at once, and one that asks for another picture adds to
  // fresh lists, not to those being walked here.
  coming_->path.clear();
  std::vector<std::function<void(Sprite&)>> layouts = std::exchange(coming_->whenIn, {});
  std::vector<std::function<void(Sprite&)>> settled = std::exchange(coming_->whenSettled, {});
  if (in) {
    for (const auto& layout : layouts) layout(*this);
  }
  for (const auto& then : settled) then(*this);
}

void Sprite::whenPictureIn(std::function<void(Sprite&)> layout) {
  if (pictureComing()) return coming_->whenIn.push_back(std::move(layout));
  layout(*this);
}

void Sprite::whenPictureSettled(std::function<void(Sprite&)> then) {
  if (pictureComing()) return coming_->whenSettled.push_back(std::move(then));
  then(*this);
}

void Sprite::takePictureNow() {
  // The asynchronous load may still answer later, but finds the path cleared and is ignored.
  if (pictureComing()) pictureIn(textureCache().load(coming_->path));
}

Owned<Sprite> Sprite::createWithTexture(TexturePtr texture) {
  return createWithFrame(SpriteFrame::whole(std::move(texture)));
}

Owned<Sprite> Sprite::createWithFrame(SpriteFrame frame) {
  Owned<Sprite> sprite = create();
  sprite->setFrame(std::move(frame));
  return sprite;
}

Owned<Sprite> Sprite::createWithFrameName(std::string_view name) {
  if (const SpriteFrame* frame = frameCache().find(name)) return createWithFrame(*frame);
  reportMissing("sprite frame", name);
  return nullptr;
}

Sprite::Sprite() { setAnchor(anchor::centre); }

void Sprite::setFrame(SpriteFrame frame) {
  frame_ = std::move(frame);
  // Must come before the wait is settled, since the layouts that run then place things by this
  // size.
  setSize(frame_.untrimmedSize);
  // A picture given while another is on its way takes its place, as an animation's frame does, and what waited for
  // the other lies by this one.
  if (pictureComing()) settleComing(true);
}

bool Sprite::setPicture(std::string_view path) {
  TexturePtr texture = textureCache().load(path);
  // Returns before `setFrame`, so a picture that is on its way stays expected.
  if (!texture) return false;
  setFrame(SpriteFrame::whole(std::move(texture)));
  return true;
}

const std::string& Sprite::pictureName() const {
  static const std::string none;
  if (frame_.name && !frame_.name->empty()) return *frame_.name;
  return frame_.texture ? frame_.texture->name() : none;
}

// Drops the frame's name, so that `pictureName` answers with the new texture's. This doesn't go
// through `setFrame`, so a wait goes on, and the picture that ends it replaces this texture.
void Sprite::setTexture(TexturePtr texture) {
  frame_.texture = std::move(texture);
  frame_.name.reset();
}

void Sprite::setTextureRect(const Rect& rect) { setFrame(SpriteFrame::part(frame_.texture, rect)); }

void Sprite::setFlipX(bool flip) { flipX_ = flip; }

void Sprite::setFlipY(bool flip) { flipY_ = flip; }

Rect Sprite::pictureArea() const {
  Rect area = frame_.area();
  // Trimmed edges swap sides: in an untrimmed width of 100, an area from 10 to 40 moves to 60 to
  // 90. `pictureTexels` mirrors the pixels within it, and a flip needs both.
  if (flipX_) area.origin.x = frame_.untrimmedSize.width - area.maxX();
  if (flipY_) area.origin.y = frame_.untrimmedSize.height - area.maxY();
  return area;
}

TexelMap Sprite::pictureTexels() const {
  TexelMap texels = frame_.texels();
  if (flipX_) texels = texels.flippedX();
  if (flipY_) texels = texels.flippedY();
  return texels;
}

void Sprite::draw(Renderer& renderer, const Affine& world) { drawInColor(renderer, world, color()); }

void Sprite::drawInColor(Renderer& renderer, const Affine& world, Color color) const {
  // Comes before the early return, so that the renderer is told of the wait even when there is
  // nothing to draw yet.
  if (pictureComing()) renderer.awaitPicture();
  // Zero opacity skips the draw under `tinted` shading alone; other shadings are still drawn.
  if (!frame_.texture || (opacity() == 0 && shading_ == Shading::tinted)) return;
  renderer.draw(*frame_.texture, makeQuad(world, pictureArea(), pictureTexels(), Tint::of(color, opacity())), shading_);
}

}  // namespace engine
