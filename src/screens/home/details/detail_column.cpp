#include "screens/home/details/detail_column.h"

#include "core/node_geometry.h"
#include "widgets/attribute_labels.h"
#include "widgets/pieces.h"

void DetailColumn::addValue(std::string_view label, std::string_view value, int width) {
  addNode(Utility::createCustomLayer(label, value, anchor::topLeft, width));
}

Label* DetailColumn::addText(std::string_view text, float width, Color color) {
  return addNode(piece::paragraph(text, width, color));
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
