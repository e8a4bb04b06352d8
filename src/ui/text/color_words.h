#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/scene/layer.h"
#include "platform/engine/text/text_style.h"

// Nodes for texts that one label cannot show. None of these answers null.
namespace Utility {

/// Shows colour markup, "#ff0000Red#00ff00Green"; a text without any is white.
///
/// Without a `width` it is one line, which `anchor` places about the layer's origin. With one it wraps, "/%" breaks the
/// line, and marked text hangs below and to the right of the origin whatever the anchor.
Owned<Layer> createDiffColorWord(std::string_view text, std::string_view font, int size, Point anchor, int width = 0,
                                 bool cutLongPieces = false);

/// The same for chat, where "\01\" shows a face and "***" a backslash. Faces need a `width`.
Owned<Layer> createDiffColorWordWithFace(std::string_view text, std::string_view font, int size, Point anchor,
                                         int width = 0, bool cutLongPieces = false);

/// The pictures of the faces that such a chat text shows, by their names in the picture folder.
std::vector<std::string> facePictures(std::string_view text);

/// A long text, hanging from the layer's origin in as many labels as it takes for each to fit a texture.
Owned<Layer> createWordLimit1024(std::string_view text, Size dimensions, engine::TextAlign align, std::string_view font,
                                 int size, Color color);

/// A number in the digits of a strip that begins with 0. A negative one shows as 0.
Owned<Sprite> getNumSprite(std::string_view image, int digitWidth, int digitHeight, long long number, int spacing);
/// The same for a text of digits, which keeps its leading zeros.
Owned<Sprite> getDigitsSprite(std::string_view image, int digitWidth, int digitHeight, std::string_view digits,
                              int spacing);

}  // namespace Utility
