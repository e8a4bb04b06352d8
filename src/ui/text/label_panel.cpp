#include "ui/text/label_panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/checked.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/utf8.h"

EmhLabelPanel::EmhLabelPanel(int maxWidth, int rowGap) : maxWidth_(maxWidth), rowGap_(rowGap) {
  setAnchor(anchor::topLeft);
}

void EmhLabelPanel::addLabelTTF(std::string_view text, int fontSize, Color color) {
  const auto runs = splitWordByWith(text, fontSize);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    if (i > 0) nextLine();
    place(Utility::createWord(runs[i], font::plain, fontSize, color), 0);
  }
}

Sprite* EmhLabelPanel::addSpriteWithSprite(Owned<Sprite> picture, int dx, int dy) {
  if (!picture) return nullptr;
  cursor_.x += dx;
  Sprite* placed = place(std::move(picture), dy);
  if (cursor_.x >= maxWidth_) nextLine();
  return placed;
}

int EmhLabelPanel::getHeight() const { return clampToInt(rowIsEmpty_ ? cursor_.y : cursor_.y + rowHeight_ + rowGap_); }

std::vector<std::string> EmhLabelPanel::splitWordByWith(std::string_view text, int fontSize) const {
  const auto ruler = Label::create("", font::plain, fontSize);
  std::vector<std::string> runs;
  std::string run;
  float end = cursor_.x;
  for (const std::string& character : Utility::split_utf8_string(text)) {
    if (character == "\n") {
      runs.push_back(std::exchange(run, {}));
      end = 0;
      continue;
    }
    ruler->setText(character);
    const float characterWidth = std::trunc(ruler->width());
    if (end + characterWidth > maxWidth_) {
      runs.push_back(std::exchange(run, {}));
      end = 0;
    }
    run += character;
    end += characterWidth;
  }
  if (!run.empty()) runs.push_back(std::move(run));
  return runs;
}

Sprite* EmhLabelPanel::place(Owned<Sprite> item, int dy) {
  item->setAnchor(anchor::topLeft);
  item->setPosition(cursor_.x, -cursor_.y - dy);
  item->setTag(nextTag_++);
  cursor_.x = std::trunc(cursor_.x + item->width() * item->scaleX());
  rowHeight_ = std::trunc(std::max(rowHeight_, item->height() * item->scaleY() + dy));
  rowIsEmpty_ = false;
  return addChild(std::move(item));
}

void EmhLabelPanel::nextLine() {
  cursor_ = {0, cursor_.y + rowHeight_ + rowGap_};
  rowHeight_ = 0;
  rowIsEmpty_ = true;
}
