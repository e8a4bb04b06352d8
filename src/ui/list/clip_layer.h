#pragma once

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

/// Shows its children only inside its own rectangle, and inside any clip around it.
class ClipLayer : public Layer {
 public:
  static Owned<ClipLayer> layerWithClipWidthHeight(int width, int height);

  explicit ClipLayer(Size window = {}) { setSize(window); }

  void setClipWidthHeight(int width, int height);
  int getWidth() const;
  int getHeight() const;
  /// The window, in the world.
  Rect getRect() const { return worldBox(); }

  bool isClipBound() const { return clips_; }
  void setIsClipBound(bool clips) { clips_ = clips; }

  void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

 private:
  bool clips_ = true;
};
