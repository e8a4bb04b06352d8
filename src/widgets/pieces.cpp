/*
 * Builds the small nodes that widgets are put together from: pictures, labels, digits, badges and
 * bars. Optional pictures share one check that the file exists and come back null without it.
 * Since a picture may arrive after its sprite is made, two helpers put off a layout until one
 * sprite, or a whole group, has its size.
 */
#include "widgets/pieces.h"

#include <algorithm>
#include <memory>

#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "platform/engine/render/texture_cache.h"
#include "ui/text/color_words.h"

namespace piece {

Owned<Sprite> image(std::string_view name) { return Sprite::createOrEmpty(Utility::getImagePath(name)); }

namespace {

template <class Make>
Owned<Sprite> madeIfAny(std::string_view path, Make make) {
  // An empty path is no picture by intent and isn't logged. Asking the cache first means that
  // `make` runs just for a file that exists.
  if (path.empty()) return nullptr;
  const std::string localized = Utility::findResource(folder::language, path);
  if (engine::textureCache().exists(localized)) return make(localized);
  logLine("no picture {}", path);
  return nullptr;
}

}  // namespace

Owned<Sprite> pictureIfAny(std::string_view path) {
  return madeIfAny(path, [](std::string_view file) { return Sprite::create(file); });
}

Owned<Sprite> comingIfAny(std::string_view path) {
  return madeIfAny(path, [](std::string_view file) { return Sprite::createComing(file); });
}

void whenIn(Node& node, std::function<void(Node&)> layout) {
  auto* sprite = dynamic_cast<Sprite*>(&node);
  if (!sprite) return layout(node);
  // The sprite's callback takes ownership of `layout`, because the parameter is gone by the time a
  // late picture arrives.
  sprite->whenPictureIn([layout = std::move(layout)](Sprite& in) { layout(in); });
}

// The callbacks share one counter and one copy of `layout`, which outlive this call. Of three
// nodes with two pictures on their way the counter starts at 2, and the second to settle runs the
// layout. Null nodes and those that are no sprites aren't counted.
void whenAllIn(const std::vector<Node*>& nodes, std::function<void()> layout) {
  auto waiting = std::make_shared<int>(0);
  auto run = std::make_shared<std::function<void()>>(std::move(layout));
  for (Node* node : nodes) {
    auto* sprite = dynamic_cast<Sprite*>(node);
    if (!sprite || !sprite->pictureComing()) continue;
    ++*waiting;
    // One that can't be read stays empty, and is laid out as such, rather than hold the others back.
    sprite->whenPictureSettled([waiting, run](Sprite&) {
      if (--*waiting == 0) (*run)();
    });
  }
  if (*waiting == 0) (*run)();
}

Owned<Label> text(std::string_view text, int size, Color color) {
  return Utility::createWord(text, font::plain, size, color);
}

Owned<Label> paragraph(std::string_view text, float width, Color color) {
  auto label = Utility::createWord(text, {width, 0}, engine::TextAlign::left, font::plain, textSize, color);
  label->setAnchor(anchor::topLeft);
  return label;
}

Owned<Layer> markup(std::string_view text, int width) {
  return Utility::createDiffColorWord(text, font::plain, textSize, anchor::topLeft, width);
}

Owned<GlyphLabel> countDigits(std::string_view text) {
  // The strip starts at "0", and ":" follows "9" in ASCII, so the sign stands right after the
  // nine.
  return GlyphLabel::create(text, Utility::getImagePath(countDigitsPicture), {30, 42}, '0');
}

Owned<Sprite> badge(std::string_view caption, std::string_view picture) {
  auto tag = image(picture);
  Utility::addChildInCenterPos(tag.get(), text(caption, 12, engine::color::black));
  return tag;
}

void fillBar(Sprite* bar, float share) {
  // Measured on the texture rather than on the bar, whose own width shrinks with each cut;
  // otherwise repeated calls would narrow it further and further.
  if (bar && bar->texture()) bar->setTextureRect({{}, {share * bar->texture()->size().width, bar->height()}});
}

void fillBar(Sprite* bar, float share, float leastWidth) {
  if (!bar || !bar->texture()) return;
  const float full = bar->texture()->size().width;
  // With a least width of 10 on a picture 200 wide, a share of 0.01 is raised to 0.05. A share
  // above 1 is cut to 1, and one of 0 or less empties the bar.
  fillBar(bar, share > 0 && full > 0 ? std::clamp(std::max(share, leastWidth / full), 0.F, 1.F) : 0);
}

}  // namespace piece
