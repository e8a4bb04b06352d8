#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/scene/layer.h"

// What the widgets are made of.
namespace piece {

inline constexpr int textSize = 20;
inline constexpr Color nameColor{252, 180, 0};

/// A picture of the image folder that the game can't do without. Never null.
Owned<Sprite> image(std::string_view name);
/// A picture that a number from the server chose. Null, with a line in the log, when there is none.
Owned<Sprite> pictureIfAny(std::string_view path);
/// The same for a picture that only a reply names, as an icon: one of unknown size is read off the main thread, and
/// has no size until it is in (see `whenIn`).
Owned<Sprite> comingIfAny(std::string_view path);
/// Runs `layout` on the node now, or once its picture is in when it is a sprite whose picture is on its way: for what
/// is placed by an icon's size.
void whenIn(Node& node, std::function<void(Node&)> layout);
/// Runs `layout` once every one of the nodes that is a sprite whose picture is on its way has it in, or has found that
/// it can't be read and stays empty: now, when none is. For what is laid out by the sizes of several icons together,
/// as a grid whose rows stand on them.
void whenAllIn(const std::vector<Node*>& nodes, std::function<void()> layout);
Owned<Label> text(std::string_view text, int size = textSize, Color color = engine::color::white);
/// Wrapped to `width`, or with 0 on one line; it hangs from its upper left corner.
Owned<Label> paragraph(std::string_view text, float width, Color color = engine::color::white);
/// Colour markup in the usual font and size, hanging from its upper left corner.
Owned<Layer> markup(std::string_view text, int width);
/// In the large digits of rewards, where ":" is the sign for "times".
Owned<GlyphLabel> countDigits(std::string_view text);
/// Their strip, for a loader to read ahead.
inline constexpr std::string_view countDigitsPicture = "public/num-1.png";
/// The small tag on an icon's corner.
inline constexpr std::string_view badgePicture = "ui_bag/lv-di2.png";
Owned<Sprite> badge(std::string_view text, std::string_view picture = badgePicture);

/// Shows that share, from 0 to 1, of a bar's picture, counted from its left end.
void fillBar(Sprite* bar, float share);
/// The same, never narrower than `leastWidth` for a share above 0, so that a little still shows.
void fillBar(Sprite* bar, float share, float leastWidth);

/// Adds the child with its `anchor` at `position`. Null is passed over.
template <class T>
T* put(Node& parent, Owned<T> child, Point anchor, Point position, int z = 0) {
  if (!child) return nullptr;
  child->setAnchor(anchor);
  child->setPosition(position);
  return parent.addChild(std::move(child), z);
}

}  // namespace piece
