#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/drawable/sprite.h"

/// Sets coloured runs of text and small pictures into rows, below and to the right of its position. Children are tagged
/// 0, 1, 2 ... as they are added, and lie on whole points.
class EmhLabelPanel : public Sprite {
 public:
  EmhLabelPanel(int maxWidth, int rowGap);

  /// Wraps between words, next to any character of a script written without spaces, inside a word that is longer
  /// than a row, and at line feeds.
  void addLabelTTF(std::string_view text, int fontSize, Color color);
  void addEnter() { nextLine(); }
  /// A picture is never moved to the next row: it may stick out, and the row ends after it.
  Sprite* addSpriteWithSprite(Owned<Sprite> picture, int dx = 0, int dy = 0);

  /// The width that rows may take, not the one that they do.
  int getWidth() const { return maxWidth_; }
  int getHeight() const;

 private:
  std::vector<std::string> splitWordByWith(std::string_view text, int fontSize) const;
  Sprite* place(Owned<Sprite> item, int dy);
  void nextLine();

  int maxWidth_;
  int rowGap_;
  /// y grows downwards, to the top of the current row.
  Point cursor_;
  float rowHeight_ = 0;
  bool rowIsEmpty_ = true;
  int nextTag_ = 0;
};
