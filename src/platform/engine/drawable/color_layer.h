#pragma once

#include "platform/engine/base/color.h"
#include "platform/engine/scene/layer.h"

namespace engine {

/// A layer filled with its colour, at its opacity.
class ColorLayer : public Layer {
 public:
  /// As large as the window.
  static Owned<ColorLayer> create(Color4 fill);
  static Owned<ColorLayer> create(Color4 fill, Size size);

  explicit ColorLayer(Color4 fill = {});

  void draw(Renderer& renderer, const Affine& world) override;
};

}  // namespace engine
