/*
 * Builds the strip of advice shown after a lost fight: a row for each piece of advice, a tip and a
 * line along the top edge. Both the preloading and the building ask
 * BattleFailedHelpCore::calculate, which reads the model's current battle, so the lost fight must
 * already be in the model when either runs. A tap on a row's button is turned into a scene and
 * handed to the caller's function.
 */
#include "battle/result/fail_guide.h"

#include <fmt/format.h>

#include "battle/result/failure_advice.h"
#include "core/checked.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"

namespace {

constexpr std::string_view words = "failGuideWord.plist";
constexpr float stripHeight = 140;
constexpr float itemY = -12;
constexpr std::string_view linePicture = "guide/line-1.png";

// ImproveSkills borrows the icon of LearnSkills, "guide/icon1.png". Its title and content still go
// by its own number, 4.
std::string adviceIcon(Advice advice) {
  const int icon = static_cast<int>(advice == Advice::ImproveSkills ? Advice::LearnSkills : advice);
  return fmt::format("guide/icon{}.png", icon);
}

// Both kinds of skill advice leave the switch and share the final return.
SceneId sceneOf(Advice advice) {
  switch (advice) {
    case Advice::WearEquipment: return SceneId::Bag;
    case Advice::Forge: return SceneId::Forge;
    case Advice::HireMercenaries: return SceneId::MercenaryFight;
    case Advice::LearnSkills:
    case Advice::ImproveSkills: break;
  }
  return SceneId::Skill;
}

Owned<UILayer> createFailGuideItem(Advice advice, const std::function<void(SceneId)>& enter) {
  const int number = static_cast<int>(advice);
  auto item = UILayer::layerWithMapFile(routeTable().layoutOf(LayoutId::FailGuideRow));
  // Lets a touch on the row travel on to what lies behind it, such as the strip that scrolls.
  item->setSwallowTouches(false);
  item->node<Sprite>("flag_icon")->setPicture(Utility::getImagePath(adviceIcon(advice)));
  item->setText("lab_title", word(words, fmt::format("title{}", number)));
  item->setText("lab_content", word(words, fmt::format("content{}", number)));
  // The function is captured by value, since the tap comes long after this call has returned.
  item->onTap("btn_confirm", [enter, advice] { enter(sceneOf(advice)); });
  return item;
}

void addItems(PagedScrollLayer& strip, const std::vector<Advice>& advice, const std::function<void(SceneId)>& enter) {
  const auto count = static_cast<float>(advice.size());
  float x = 0;
  for (Advice each : advice) {
    UILayer* item = strip.addSubNode(createFailGuideItem(each, enter));
    // Spreads the rows with equal gaps, also at both ends. Two rows of 300 in a strip of 900 leave
    // a gap of (900 - 600) / 3 = 100, so they stand at 100 and 500. This counts on rows of equal
    // width; rows too wide for the strip would make the gap negative and overlap.
    const float gap = (strip.width() - count * item->width()) / (count + 1);
    item->setPosition(x + gap, item->y() + itemY);
    x += gap + item->width();
  }
}

Owned<Sprite> createLine(float width) {
  auto line = Sprite::createOrEmpty(Utility::getImagePath(linePicture));
  line->setAnchor(anchor::left);
  // Stretches the picture sideways only: one 20 wide on a strip of 900 is scaled by 45.
  line->setScaleX(safeRatio(width, line->width()));
  return line;
}

Owned<ColorLayer> createTip() {
  constexpr Color green{0, 255, 96};
  constexpr float height = 50, margin = 20;
  auto text = Utility::createWord(word(words, "tip"), font::plain, 20, green);
  // The plate is sized from the text, so the text is measured here, before it is moved into the
  // plate.
  auto plate = ColorLayer::create({0, 0, 0, 255}, {text->width() + margin, height});
  text->setAnchor(anchor::left);
  Utility::addChildByAnchorPos(plate.get(), std::move(text), anchor::left);
  return plate;
}

}  // namespace

void preloadFailGuide(PreloadList& list, SceneId origin) {
  list.addLayout(routeTable().layoutOf(LayoutId::FailGuideRow));
  std::vector<std::string> pictures{std::string(linePicture)};
  // Asks for the same advice as createFailGuide, so that the icons read ahead are the ones drawn.
  for (const Advice advice : BattleFailedHelpCore::calculate(origin)) pictures.push_back(adviceIcon(advice));
  list.addImages(pictures);
}

Node* createFailGuide(Node& screen, int z, SceneId origin, const std::function<void(SceneId)>& enter) {
  const Size size{Utility::getScreenSize().width, stripHeight};
  Node* guide = screen.addChild(make<Node>(), z);
  // Puts the strip's origin at the world's origin, wherever the screen node itself stands.
  guide->setPosition(screen.toLocal({}));
  guide->setSize(size);

  addItems(*guide->addChild(make<PagedScrollLayer>(size, ScrollDirection::Horizontal)),
           BattleFailedHelpCore::calculate(origin), enter);
  Utility::addChildByAnchorPos(guide, createTip(), anchor::topLeft);
  Utility::addChildByAnchorPos(guide, createLine(size.width), anchor::topLeft);
  return guide;
}
