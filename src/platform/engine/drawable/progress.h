#pragma once

#include <string_view>

#include "platform/engine/render/quad.h"
#include "platform/engine/render/sprite_frame.h"
#include "platform/engine/scene/node.h"

namespace engine {

/// Shows a share of a picture, from none at first to all of it. Anchored at its centre.
class Progress : public Node {
 public:
  enum class Type {
    radial,  ///< sweeps clockwise around the midpoint, from straight above it
    bar,     ///< grows out of the midpoint
  };

  /// Never null: a missing picture is reported, and the node then shows nothing.
  static Owned<Progress> create(std::string_view path, Type type = Type::radial);
  /// For the picture of a sprite, pass its `frame()`.
  static Owned<Progress> createWithFrame(SpriteFrame frame, Type type = Type::radial);

  Progress(SpriteFrame frame, Type type);

  const SpriteFrame& frame() const { return frame_; }
  void setFrame(SpriteFrame frame);

  Type type() const { return type_; }
  void setType(Type type) { type_ = type; }

  float percentage() const { return percentage_; }
  /// Kept within 0 to 100.
  void setPercentage(float percentage);

  /// In fractions of the picture; its centre at first. A bar that fills from the left has x at 0.
  void setMidpoint(Point midpoint);
  /// How far a bar's width (x) and height (y) follow the percentage: 1 wholly, 0 not at all. (1, 1) at first.
  void setChangeRate(Point rate) { changeRate_ = rate; }

  void draw(Renderer& renderer, const Affine& world) override;

 private:
  Vertex vertexAt(Point fraction, const Affine& world) const;
  void drawBar(Renderer& renderer, const Affine& world) const;
  void drawRadial(Renderer& renderer, const Affine& world) const;

  SpriteFrame frame_;
  Type type_;
  float percentage_ = 0;
  Point midpoint_ = anchor::centre;
  Point changeRate_{1, 1};
};

}  // namespace engine
