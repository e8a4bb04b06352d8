#pragma once

#include <string_view>

#include "core/plane.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"

namespace Utility {

engine::Owned<engine::Label> createWord(std::string_view text, std::string_view font, int size, engine::Color color);
/// Wrapped to the width of `box`.
engine::Owned<engine::Label> createWord(std::string_view text, engine::Size box, engine::TextAlign align,
                                        std::string_view font, int size, engine::Color color);

/// A picture with a caption; null when the picture is missing.
engine::Owned<engine::Sprite> createButton(std::string_view picture, std::string_view text, std::string_view font,
                                           int size, engine::Color color);
/// A caption on a grey plate.
engine::Owned<engine::ColorLayer> createButton(std::string_view text, std::string_view font, int size);

/// How a text stands in a box that may be too narrow for it.
struct MarqueeOptions {
  /// Where a text that fits stands in the box, as a fraction of it and as the text's own anchor.
  engine::Point anchor = {0.5f, 0.5f};
  /// From there. A text that slides starts `inset.x` from the box's left edge.
  engine::Point inset;
  /// The width that a sliding text shows at once; 0 for the rest of the box.
  float room = 0;
  /// How much further than the hidden part it slides.
  float overshoot = 0;
  /// At each end, in seconds.
  float pause = 0.5f;
  /// In points a second.
  float speed = 30;
};

/// Puts a text into `box`. One that is wider than its room slides to and fro, inside a clip that becomes the box's
/// sibling. Answers the label, which is already in the tree; null without a box.
engine::Label* createMarqueeWord(engine::Node* box, std::string_view text, std::string_view font, int size,
                                 engine::Color color, const MarqueeOptions& options = {});

/// Copies of a picture side by side, the last one cut, over `width`. Empty when the picture is missing.
engine::Owned<engine::Layer> createLandscapeBg(std::string_view picture, int width);

/// A sprite of the node's whole texture, with its flips; null unless the node is a sprite.
engine::Owned<engine::Sprite> copyNode(const engine::Node* node);

/// Lays a colour over an area of the node, in place of any child with that tag. Null without a node.
engine::ColorLayer* addColorLayer(engine::Node* node, engine::Color4 color, const engine::Rect& area, int z, int tag);
engine::ColorLayer* addColorLayer(engine::Node* node, engine::Color4 color, const Circle& area, int z, int tag);

}  // namespace Utility
