/*
 * Fills a paged list with the named skills of a catalogue and spreads the work over frames.
 * `preload` and `init` both take their skills from `namedSkills`, so the icons read ahead are
 * those of the rows. `init` builds the first batch at once and queues the others; `createItem`
 * makes one row and stretches it where the description needs room.
 */
#include "widgets/all_skills_layer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/tutorial/tutorial_openers.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "ui/list/list_over.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/router/route_table.h"
#include "ui/screen/staged_build.h"
#include "widgets/pieces.h"

namespace {

constexpr Color descriptionColour{55, 27, 10};
constexpr float descriptionWidth = 410;
/// A description taller than this stretches its row.
constexpr float oneRowHeight = 50;
/// Rows built in a frame: the first frame's fill the window, and the rest follow as many a frame.
constexpr std::size_t rowsAFrame = 8;
constexpr std::string_view rowLayout = "world_mybet_bg_item.map";

/// The skills that have a name, which are the ones listed, in order.
std::vector<std::pair<int, std::string>> namedSkills(const SkillCatalogue& catalogue) {
  // Each name keeps its skill's number, because gaps make the two drift apart: with 1 to 5 and no
  // name for 3, the third row is skill 4. A `last` below `first` gives an empty list.
  std::vector<std::pair<int, std::string>> named;
  for (int skill = catalogue.first; skill <= catalogue.last; ++skill) {
    std::string name = numberedWord(catalogue.skillWords, catalogue.nameKey, skill);
    if (!name.empty()) named.emplace_back(skill, std::move(name));
  }
  return named;
}

}  // namespace

void AllSkillsLayer::preload(PreloadList& list, const SkillCatalogue& catalogue) {
  list.addLayout(rowLayout);
  std::vector<std::string> icons;
  // `iconFile` must hold a function even when no skill has an icon, since calling an empty
  // `std::function` throws.
  for (const auto& [skill, name] : namedSkills(catalogue)) icons.push_back(catalogue.iconFile(skill));
  list.addFiles(icons);
}

bool AllSkillsLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(catalogue_.id))) return false;
  onTap("btn_close", &AllSkillsLayer::handleClose);
  setText("lab_title", word(catalogue_.titleWords, catalogue_.titleKey));
  list_ = addListOver(node("layer_scroll_bg"));
  // Later batches run after `init` has returned, so they share ownership of the rows instead of
  // referring to a local.
  const auto rows = std::make_shared<const std::vector<std::pair<int, std::string>>>(namedSkills(catalogue_));
  const auto addRows = [this, rows](std::size_t from) {
    for (std::size_t row = from; row < std::min(from + rowsAFrame, rows->size()); ++row) {
      list_->addSubNode(createItem((*rows)[row].first, (*rows)[row].second));
    }
  };
  addRows(0);
  // With 20 rows, 0 to 7 are built above, and 8 to 15 and 16 to 19 are queued here; `std::min` in
  // `addRows` cuts the last batch short.
  for (std::size_t from = rowsAFrame; from < rows->size(); from += rowsAFrame) {
    staged::buildLater(*this, [addRows, from] { addRows(from); });
  }
  // At this point only the first batch can be counted on to be in the list.
  Utility::checkTeach(*this);
  return true;
}

Owned<UILayer> AllSkillsLayer::createItem(int skill, std::string_view name) {
  auto item = UILayer::layerWithMapFile(rowLayout);
  // Lets a drag that begins on a row reach the list behind it.
  item->setSwallowTouches(false);
  item->setText("lab_name", name);
  Utility::addChildInCenterPos(item->node("icon"), piece::pictureIfAny(catalogue_.iconFile(skill)));

  // `content` only marks where the description goes. It is removed last, because the anchor, the
  // position and the parent are all read from it.
  Node* content = item->node("content");
  auto description =
      Utility::createWord(numberedWord(catalogue_.skillWords, catalogue_.descriptionKey, skill), {descriptionWidth, 0},
                          engine::TextAlign::left, font::plain, 20, descriptionColour);
  description->setAnchor(content->anchor());
  description->setPosition(content->position());
  // Read before the label is moved into its parent, which leaves `description` empty.
  const float height = description->height();
  content->parent()->addChild(std::move(description));
  content->removeFromParent();
  if (height > oneRowHeight) {
    // The factor is 2 - 50 / height, so it starts from 1 at the threshold without a jump and stays
    // below 2. A description 80 high gives 110 / 80 = 1.375, and a row of 100 becomes 137.5.
    const float stretch = (2 * height - oneRowHeight) / height;
    Node* ground = item->node("layer_bg");
    ground->setScaleY(ground->scaleY() * stretch);
    item->setSize({item->width(), item->height() * stretch});
  }
  return item;
}
