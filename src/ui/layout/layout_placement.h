#pragma once

#include "core/engine_names.h"
#include "ui/layout/layout_form.h"

// Fitting a layout's nodes to the window.
namespace layout {

struct Place {
  /// y is up here, though it is down in the file.
  Point position;
  Edges edges = Edges::None;
};

/// An entry's place on this device, which is wide or narrow.
Place readPlace(const Form& form);

/// The position that keeps the distance to the window's edges, when a layout of this size is centred in it.
Point anchorToEdges(Place place, int mapWidth, int mapHeight);

/// Anchor, scale, rotation, tag and visibility.
void applyShape(Node& node, const Form& form);

/// These repeat a picture, as its own children, over the window's width or height.
void tileAcross(Sprite& sprite);
void tileDown(Sprite& sprite);

}  // namespace layout
