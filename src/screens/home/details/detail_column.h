#pragma once

#include <string_view>

#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "widgets/info_content_layer.h"

inline constexpr std::string_view attWords = "attWord.plist";

/// A column in the style that the details of items, glyphs, amulets and souls share.
class DetailColumn : public InfoContentLayer {
 public:
  explicit DetailColumn(float width) { setSize({width, 0}); }

  /// A white label with a golden value.
  void addValue(std::string_view label, std::string_view value, int width = 310);
  /// A `width` of 0 keeps the text on one line.
  Label* addText(std::string_view text, float width = 0, Color color = engine::color::white);
  void addSeparator();
  /// A gap, and then a separator.
  void endSection();
  /// The gap at the bottom, and `completeAdd`.
  void finish();
};

/// A picture with a black word of "btnWord.plist", or of another file. Never null.
Owned<Sprite> createDetailButton(std::string_view picture, std::string_view key, int fontSize = 20,
                                 std::string_view wordFile = "btnWord.plist");
