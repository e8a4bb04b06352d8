#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "platform/engine/base/geometry.h"
#include "platform/engine/render/quad.h"

namespace engine {

/// The shader programs and the index buffer of one GL context. They end with that context.
class Pipeline {
 public:
  /// As many as 16-bit indices can reach.
  static constexpr std::size_t maxQuads = 65536 / 4;

  Pipeline();

  /// Sets the state that `draw` relies on, and how world space maps to the -1 to 1 of the viewport.
  void begin(const Affine& worldToClip) const;
  void draw(std::span<const Quad> quads, unsigned texture, Shading shading) const;

 private:
  std::array<unsigned, 2> programs_{};  // by Shading
  unsigned indices_ = 0;
};

}  // namespace engine
