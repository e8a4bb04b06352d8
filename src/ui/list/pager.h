#pragma once

#include <functional>
#include <string_view>

#include "ui/screen/ui_layer.h"

/// Two arrows and a label that reads "2/4". It is a member of its screen:
///
///     pager_.bind(*this, {.pageCount = Utility::getBagPage, .onTurn = [this] { refresh(); }});
class Pager {
 public:
  struct Options {
    std::string_view previous = "btn_pageup";
    std::string_view next = "btn_pagedown";
    std::string_view label = "label_pagenum";
    std::string_view sound = clickSound;
    /// By how much the arrows' touch areas are grown.
    int margin = 0;
    /// When not, an arrow does nothing at its end.
    bool wraps = true;
    /// Asked whenever it matters, so it may change. There is always one page at least.
    std::function<int()> pageCount;
    /// An arrow was tapped, and the label is already redrawn.
    std::function<void()> onTurn;
  };

  Pager() = default;
  Pager(const Pager&) = delete;
  Pager& operator=(const Pager&) = delete;

  void bind(UILayer& screen, Options options);

  /// From 0, and never past the last, even when there are fewer pages than there were.
  int page() const;
  int pageCount() const;
  /// Redraws the label; `onTurn` does not run.
  void setPage(int page);
  /// For when the count may have changed.
  void refresh() { setPage(page_); }

 private:
  void turn(int step);

  Options options_;
  Handle<Label> label_;
  int page_ = 0;
};
