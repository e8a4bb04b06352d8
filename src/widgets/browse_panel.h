#pragma once

#include <string>
#include <vector>

#include "core/engine_names.h"

class PagedScrollLayer;
class UILayer;

/// A framed list of lines that slides out beside its button and back. While it is out, the screen's next touch
/// only closes it: the screen's touch-began hook asks `isOpen` and calls `close`.
class BrowsePanel {
 public:
  struct Options {
    Size size;
    /// How far the panel slides out to the button's left, and back to its right.
    float offset = 0;
    int fontSize = 20;
    Color color{0, 255, 0};
  };

  /// Builds the panel beside `button`, in its parent, closed.
  BrowsePanel(UILayer& screen, Node& button, Options options);

  bool isOpen() const { return open_; }
  /// Shows the lines; ignored while it is out.
  void open(const std::vector<std::string>& lines);
  void close();

 private:
  void slideTo(float x);

  UILayer& screen_;
  Node& button_;
  Options options_;
  Layer* panel_ = nullptr;
  PagedScrollLayer* list_ = nullptr;
  bool open_ = false;
};
