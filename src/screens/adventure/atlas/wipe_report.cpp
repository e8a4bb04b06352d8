/*
 * Rebuilds a scroll list as a report on a series of fights. Each result adds a title on a coloured
 * bar, a line each for experience and gold, and a line of item names if it has any. The rows
 * follow the order of the results, so scrolling to the end shows the last one.
 */
#include "screens/adventure/atlas/wipe_report.h"

#include <fmt/format.h>

#include <string>

#include "client/atlas/atlas.h"
#include "core/constants/resources.h"
#include "core/item_names.h"
#include "core/node_builders.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "ui/list/scroll_list.h"
#include "widgets/pieces.h"

namespace {

constexpr std::string_view words = "atlasWord.plist";
constexpr float margin = 5, titleBarHeight = 30;
constexpr Color titleColor{252, 192, 0};
constexpr Color4 titleBarColor{60, 33, 24, 255};

void addTitle(ScrollList& list, int number) {
  Node* title = list.addSubNode(piece::text(word(words, "wipe4", number), piece::textSize, titleColor));
  // Behind the title's own text, because of the negative order.
  Node* bar = title->addChild(ColorLayer::create(titleBarColor, {list.width(), titleBarHeight}), -1);
  // Rows start at the margin, so the bar steps back by as much to fill the list from edge to edge.
  // A title 20 high puts it at -5, which leaves 5 points above and below.
  bar->setPosition(-margin, (title->height() - titleBarHeight) / 2);
}

void addGain(ScrollList& list, int amount, std::string_view unitKey) {
  list.addSubNode(piece::text(fmt::format("+ {}{}", amount, word(words, unitKey))));
}

void addItems(ScrollList& list, const std::vector<int>& itemIds) {
  std::vector<std::string> names;
  for (const int id : itemIds) names.push_back(Utility::getItemName(id));
  const std::string text = fmt::format("{}{}", word(words, "wipe7"), fmt::join(names, " "));
  list.addSubNode(Utility::createWord(text, {list.width() - 2 * margin, 0}, engine::TextAlign::left, font::plain,
                                      piece::textSize, engine::color::white));
}

}  // namespace

void showWipeReport(ScrollList& list, std::span<const AtlasWipeResult> results) {
  list.removeAllSubNode(true);
  list.setChildPos({margin, 0});
  for (const AtlasWipeResult& result : results) {
    addTitle(list, result.index);
    addGain(list, result.exp, "wipe5");
    addGain(list, result.gold, "wipe6");
    if (!result.items.empty()) addItems(list, result.items);
  }
  // Only after the last row is in, since the end moves with each one added.
  list.resetScrollLayerPos(ScrollEnd::End);
}
