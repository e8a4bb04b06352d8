/*
 * Keeps a page number in step with two arrows and a label. A tap goes through turn, which picks
 * the page, has setPage clamp and draw it, and then tells the screen.
 */
#include "ui/list/pager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/engine/drawable/label.h"

void Pager::bind(UILayer& screen, Options options) {
  options_ = std::move(options);
  label_ = screen.node<Label>(options_.label);
  for (const auto& [arrow, step] : {std::pair(options_.previous, -1), std::pair(options_.next, 1)}) {
    screen.onTap(
        arrow, [this, step] { turn(step); }, options_.sound);
    if (options_.margin != 0) screen.setTouchRectWithOffset(arrow, options_.margin);
  }
  refresh();
}

// The stored page may lie past the end once the count has shrunk, so it is capped on reading.
int Pager::page() const { return std::min(page_, pageCount() - 1); }

int Pager::pageCount() const { return options_.pageCount ? std::max(1, options_.pageCount()) : 1; }

void Pager::setPage(int page) {
  page_ = std::clamp(page, 0, pageCount() - 1);
  if (label_) label_->setText(fmt::format("{}/{}", page_ + 1, pageCount()));
}

void Pager::turn(int step) {
  const int wanted = page() + step;
  const int last = pageCount() - 1;
  const bool pastTheEnd = wanted < 0 || wanted > last;
  if (pastTheEnd && !options_.wraps) return;

  // With 4 pages, stepping on from page 3 wants 4 and lands on 0; stepping back from 0 lands on 3.
  const int otherEnd = wanted < 0 ? last : 0;
  setPage(pastTheEnd ? otherEnd : wanted);
  if (options_.onTurn) options_.onTurn();
}
