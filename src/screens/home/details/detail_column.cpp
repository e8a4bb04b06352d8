#include "screens/home/details/detail_column.h"

#include <algorithm>

#include "core/node_geometry.h"
#include "widgets/attribute_labels.h"
#include "widgets/pieces.h"

namespace {

/// A text wraps within the column, however wide it asks to be: a narrower column, as in a comparison, would cut it. It
/// starts at the column's margin, and so has the rest of the width.
template <class Width>
Width wrapWidth(const DetailColumn& column, Width width) {
  const auto room = static_cast<Width>(column.width() - DetailColumn::leftMargin);
  return width > 0 && room > 0 ? std::min(width, room) : width;
}

}  // namespace

void DetailColumn::addValue(std::string_view label, std::string_view value, int width) {
  addNode(Utility::createCustomLayer(label, value, anchor::topLeft, wrapWidth(*this, width)));
}

Label* DetailColumn::addText(std::string_view text, float width, Color color) {
  return addNode(piece::paragraph(text, wrapWidth(*this, width), color));
}

void DetailColumn::addSeparator() { addLine({118, 32, 3, 255}, 1); }

void DetailColumn::endSection() {
  addEnter();
  addSeparator();
}

void DetailColumn::finish() {
  addEnter();
  completeAdd();
}

Owned<Sprite> createDetailButton(std::string_view picture, std::string_view key, int fontSize,
                                 std::string_view wordFile) {
  auto button = piece::image(picture);
  Utility::addChildInCenterPos(button.get(), piece::text(word(wordFile, key), fontSize, engine::color::black));
  return button;
}
