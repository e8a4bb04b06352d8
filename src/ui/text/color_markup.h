#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/color.h"

/// One shown part of a text like "#ff0000Red#00ff00Green".
struct MarkupPiece {
  enum class Kind { Words, Face };

  Kind kind = Kind::Words;
  /// The piece's place in the text, from 1; skipped pieces count too.
  int place = 0;
  engine::Color color;
  /// The words, or the face's code, which is always a plain name.
  std::string text;
};

struct ColorMarkup {
  /// False for a text without any colour mark, which is shown as it stands.
  bool marked = false;
  std::vector<MarkupPiece> pieces;
};

struct MarkupOptions {
  /// Chat: "\01\" is a face, and "***" a backslash.
  bool faces = false;
  bool cutLongPieces = false;
};

/// Whatever stands before the first "#" is never shown.
ColorMarkup parseColorMarkup(std::string_view text, MarkupOptions options = {});
