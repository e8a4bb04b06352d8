#include "ui/text/label_panel.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <utility>

#include "core/checked.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/utf8.h"
#include "platform/engine/text/characters.h"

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

namespace {

/// One character of a run, with the width that it takes alone.
struct Measured {
  std::string text;
  char32_t character;
  float width;
};

char32_t firstCharacterOf(std::string_view text) { return text.empty() ? U'\0' : engine::takeCharacter(text); }

std::string joined(std::span<const Measured> characters) {
  std::string text;
  for (const Measured& each : characters) text += each.text;
  return text;
}

}  // namespace

std::vector<std::string> EmhLabelPanel::splitWordByWith(std::string_view text, int fontSize) const {
  const auto ruler = Label::create("", font::plain, fontSize);
  std::vector<std::string> runs;
  std::vector<Measured> run;
  float start = static_cast<float>(cursor_.x);
  float used = 0;
  // Where the run may end: after a space or next to a character of a script without spaces. Before its first
  // character only when something stands before it on the row, so that a word does not start cut there.
  std::optional<std::size_t> lastBreak;
  if (start > 0) lastBreak = 0;
  // Spaces where a row was wrapped are dropped, up to the next word.
  bool wrapped = false;

  // Closes the run before `end`, without the spaces around the break, and carries the rest to a new row.
  const auto breakAt = [&](std::size_t end) {
    std::size_t shown = end;
    while (shown > 0 && run[shown - 1].character == U' ') --shown;
    runs.push_back(joined(std::span(run).first(shown)));
    std::size_t rest = end;
    while (rest < run.size() && run[rest].character == U' ') ++rest;
    run.erase(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(rest));
    used = 0;
    for (const Measured& each : run) used += each.width;
    start = 0;
    lastBreak.reset();
    wrapped = true;
  };

  for (const std::string& character : Utility::split_utf8_string(text)) {
    if (character == "\n") {
      breakAt(run.size());
      wrapped = false;
      continue;
    }
    const char32_t code = firstCharacterOf(character);
    if (code == U' ' && wrapped && run.empty()) continue;
    wrapped = false;
    ruler->setText(character);
    const Measured next{character, code, std::trunc(ruler->width())};
    if (!run.empty() && engine::mayBreakBetween(run.back().character, next.character)) lastBreak = run.size();
    if (start + used + next.width > maxWidth_) {
      // A space that does not fit ends the row; a word goes to the next one whole, unless it is longer than a row.
      if (next.character == U' ') {
        breakAt(run.size());
        continue;
      }
      breakAt(lastBreak.value_or(run.size()));
      if (used + next.width > maxWidth_ && !run.empty()) breakAt(run.size());
    }
    run.push_back(next);
    used += next.width;
  }
  if (!run.empty()) runs.push_back(joined(run));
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
