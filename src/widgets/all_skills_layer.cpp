#include "widgets/all_skills_layer.h"

#include "client/tutorial/tutorial_openers.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "ui/list/list_over.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/router/route_table.h"

namespace {

constexpr Color descriptionColour{55, 27, 10};
constexpr float descriptionWidth = 410;
/// A description taller than this stretches its row.
constexpr float oneRowHeight = 50;

}  // namespace

bool AllSkillsLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(catalogue_.id))) return false;
  onTap("btn_close", &AllSkillsLayer::handleClose);
  setText("lab_title", word(catalogue_.titleWords, catalogue_.titleKey));
  list_ = addListOver(node("layer_scroll_bg"));
  for (int skill = catalogue_.first; skill <= catalogue_.last; ++skill) {
    const std::string name = numberedWord(catalogue_.skillWords, catalogue_.nameKey, skill);
    if (!name.empty()) list_->addSubNode(createItem(skill, name));
  }
  Utility::checkTeach(*this);
  return true;
}

Owned<UILayer> AllSkillsLayer::createItem(int skill, std::string_view name) {
  auto item = UILayer::layerWithMapFile("world_mybet_bg_item.map");
  item->setSwallowTouches(false);
  item->setText("lab_name", name);
  Utility::addChildInCenterPos(item->node("icon"), catalogue_.icon(skill));

  Node* content = item->node("content");
  auto description =
      Utility::createWord(numberedWord(catalogue_.skillWords, catalogue_.descriptionKey, skill), {descriptionWidth, 0},
                          engine::TextAlign::left, font::plain, 20, descriptionColour);
  description->setAnchor(content->anchor());
  description->setPosition(content->position());
  const float height = description->height();
  content->parent()->addChild(std::move(description));
  content->removeFromParent();
  if (height > oneRowHeight) {
    const float stretch = (2 * height - oneRowHeight) / height;
    Node* ground = item->node("layer_bg");
    ground->setScaleY(ground->scaleY() * stretch);
    item->setSize({item->width(), item->height() * stretch});
  }
  return item;
}
