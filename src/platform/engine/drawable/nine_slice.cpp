#include "platform/engine/drawable/nine_slice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture_cache.h"

namespace engine {
namespace {

/// One of the three stretches along a side: where it lies on the node, and in fractions of the picture.
struct Slice {
  float start, length;
  float pictureStart, pictureLength;
};

/// On a node too small for its corners, they shrink until they meet.
std::array<Slice, 3> slices(float pictureSide, float nodeSide) {
  const float cap = std::floor(pictureSide / 3);
  const float shownCap = std::min(cap, nodeSide / 2);
  const float capShare = cap / pictureSide;
  // Stretching would smear the corners' edge pixels along the middle, so that keeps half a pixel away from them.
  const float middleStart = (cap + 0.5f) / pictureSide;
  return {{{0, shownCap, 0, capShare},
           {shownCap, nodeSide - 2 * shownCap, middleStart, 1 - 2 * middleStart},
           {nodeSide - shownCap, shownCap, 1 - capShare, capShare}}};
}

}  // namespace

Owned<NineSlice> NineSlice::create(std::string_view path) { return make<NineSlice>(textureCache().load(path)); }

Owned<NineSlice> NineSlice::create(std::string_view path, Size size) {
  Owned<NineSlice> node = create(path);
  node->setSize(size);
  return node;
}

NineSlice::NineSlice(TexturePtr texture) : texture_(std::move(texture)) {
  setAnchor(anchor::centre);
  if (texture_) setSize(texture_->size());
}

void NineSlice::draw(Renderer& renderer, const Affine& world) {
  if (!texture_ || opacity() == 0) return;
  const Tint tint = Tint::of(color(), opacity());
  for (const Slice& row : slices(texture_->size().height, height())) {
    for (const Slice& column : slices(texture_->size().width, width())) {
      const Rect area{{column.start, row.start}, {column.length, row.length}};
      const Rect part{{column.pictureStart, row.pictureStart}, {column.pictureLength, row.pictureLength}};
      if (!area.empty()) renderer.draw(*texture_, makeQuad(world, area, TexelMap().part(part), tint));
    }
  }
}

}  // namespace engine
