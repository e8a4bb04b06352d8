/*
 * Stacks nodes by means of a cursor, `next_`, whose y sinks below 0 as rows are added. The layer's
 * height stays 0 until `completeAdd` takes it from the cursor.
 */
#include "widgets/info_content_layer.h"

#include <cmath>

#include "core/node_geometry.h"
#include "platform/engine/drawable/color_layer.h"

Owned<InfoContentLayer> InfoContentLayer::layerWithWidth(int width) {
  auto column = make<InfoContentLayer>();
  column->setSize({static_cast<float>(width), 0});
  return column;
}

void InfoContentLayer::placeRow(Node& row, int offset, Align align) {
  switch (align) {
    case Align::Left: next_.x = leftMargin + offset; break;
    case Align::Centre: next_.x = width() / 2 + offset; break;
    case Align::Right: next_.x = width() - leftMargin + offset; break;
    // Keeps the x that the last row or cell left.
    case Align::AsItStands: break;
  }
  row.setPosition(next_);
  // The row must already be a child, as its parent's scale counts. A height of 20.6 at scale 1
  // moves the cursor by 25.
  next_.y -= std::trunc(row.height() * Utility::getParentScaleY(&row) + lineGap);
}

void InfoContentLayer::placeCell(Node& cell, int gap) {
  cell.setPosition(next_);
  next_.x += gap + cell.width();
}

// Cell heights are not counted, so `gap` must cover them.
void InfoContentLayer::addEnter(int gap) { next_ = {leftMargin, next_.y - (gap == -1 ? lineGap : gap)}; }

void InfoContentLayer::addLine(Color4 color, int thickness) {
  constexpr int start = 10;
  auto line = ColorLayer::create(color, {width() - start, static_cast<float>(thickness)});
  line->setAnchor(anchor::topLeft);
  // The offset of -15 cancels the margin down to x 10.
  addNode(std::move(line), start - leftMargin);
}

void InfoContentLayer::completeAdd() { setSize({width(), std::trunc(std::abs(next_.y))}); }
