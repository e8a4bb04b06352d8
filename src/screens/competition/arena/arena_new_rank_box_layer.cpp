/*
 * Shows either one box to claim or the whole list of rank ranges, a choice made once in init from
 * the arena data. Both views share the rank label, the countdown and the way a box is drawn and
 * tapped. The data must be there before the layer opens, because nothing here requests the ranges.
 * A claim's answer only switches the button off and leaves the view as it is.
 */
#include "screens/competition/arena/arena_new_rank_box_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/arena/arena_requests.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/competition.h"
#include "core/constants/events/inventory.h"
#include "core/item_names.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/competition/arena/arena_looks.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "widgets/number_texts.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr int labelTag = 100;
constexpr Color boxNameColor{254, 221, 71};
// A rank of more than four digits moves left to keep inside its row.
constexpr int longRank = 10000;
constexpr float longRankX = 90;

const ArenaNewInfo& arena() { return client().arenaNew; }

// Both ends belong to the range: 11 to 20 holds 11 and 20 alike.
bool holds(const ArenaNewRankBoxInfo& range, int rank) { return range.rank1 <= rank && rank <= range.rank2; }

/// The player's own range is marked with these in place of its layout's.
constexpr std::string_view ownRangeLeft = "jingjichang/jindu-6.png", ownRangeRight = "jingjichang/jindu-2.png";

std::string boxPicture(const ArenaNewRankBoxInfo& box) { return fmt::format("jingjichang/box-{}.png", box.icon); }

}  // namespace

void ArenaNewRankBoxLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::ArenaRankBoxRow));
  list.addImages({std::string(ownRangeLeft), std::string(ownRangeRight)});
  // The pictures are named by the data, so boxes that are not in the model at this time are not
  // read ahead.
  for (const ArenaNewRankBoxInfo& box : arena().rankBoxes) list.addImages({boxPicture(box)});
}

bool ArenaNewRankBoxLayer::offersClaim(const ArenaNewInfo& arena) {
  return !arena.rankBoxReceived && arena.lastRank > 0;
}

// A rank outside the ranges still gets a box here, unlike in getRankBoxIndex. With ranges 1 to 10
// and 11 to 20, rank 50 gives the second range here and -1 there.
ArenaNewRankBoxInfo ArenaNewRankBoxLayer::getRankBox(int rank) {
  const std::vector<ArenaNewRankBoxInfo>& ranges = arena().rankBoxes;
  if (ranges.empty()) return {};
  const auto found = std::ranges::find_if(ranges, [rank](const auto& range) { return holds(range, rank); });
  return found == ranges.end() ? ranges.back() : *found;
}

int ArenaNewRankBoxLayer::getRankBoxIndex(int rank) {
  const std::vector<ArenaNewRankBoxInfo>& ranges = arena().rankBoxes;
  const auto found = std::ranges::find_if(ranges, [rank](const auto& range) { return holds(range, rank); });
  return found == ranges.end() ? -1 : static_cast<int>(found - ranges.begin());
}

bool ArenaNewRankBoxLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArenaNewRankBox))) return false;
  // The claim view looks up its box by the last settled rank, which offersClaim has found to be
  // above zero.
  offersClaim(arena()) ? showClaim() : showRanges();

  auto* rank = node<Label>("lab_rank");
  rank->setText(arena().lastRank > 0 ? std::to_string(arena().lastRank)
                                     : Utility::getWordWithFile("arenaWord.plist", "rankBox_empty"));
  rank->setColor(engine::color::white);
  // The time is handed over as a function that reads the model, not as a number fixed at opening.
  ticking::activityCountdown(*node<Label>("lab_nextTime"), [] { return arena().rankBoxTime; });

  onTap("btn_close", &UILayer::handleClose, "skill_close.wav");
  listen(event::checkBoxInfo, [this] { arenaLook::showFetchedBox(*this); });
  Utility::checkTeach(*this);
  return true;
}

void ArenaNewRankBoxLayer::showRanges() {
  list_ = addListOver(node("layer_bg"), {.direction = ScrollDirection::Horizontal});
  const std::vector<ArenaNewRankBoxInfo>& ranges = arena().rankBoxes;
  // Must be set before the rows are made, since createItem compares each index with it to mark the
  // player's own range.
  currentRange_ = getRankBoxIndex(arena().rankBoxRank);
  const int count = static_cast<int>(ranges.size());
  // Rows are added backwards, so range i ends up in row count - 1 - i. With five ranges and the
  // player in range 1, the list scrolls to row 3. With no ranges the loop makes no rows.
  for (int i = count - 1; i >= 0; --i) createItem(ranges.at(i), i);
  // The rows run from the last range to the first; with the rank in none of them, the list starts at its beginning.
  list_->setScrollIndex(currentRange_ < 0 ? 0 : count - 1 - currentRange_);
}

void ArenaNewRankBoxLayer::createItem(const ArenaNewRankBoxInfo& info, int index) {
  UILayer* row = list_->addRow(routeTable().layoutOf(LayoutId::ArenaRankBoxRow));
  row->setText("lab_name", Utility::getBoxName(info.nid));
  setRankBox(info, row->node("btn_box"), *row);
  Node* rankNumber = row->node("lab_rankNum");
  row->setText(rankNumber, info.rank2);
  if (info.rank2 > longRank) rankNumber->setPosition({longRankX, rankNumber->position().y});
  // Rows other than the player's keep the layout's pictures and lose the rank marker; the lines
  // below are for the own range alone.
  if (index != currentRange_) {
    row->setVisible("sp_rank", false);
    return;
  }
  row->setText("lab_rankNum1", arena().rankBoxRank);
  Utility::resetSpriteTexture(row->node<Sprite>("sp_1"), Utility::getImagePath(ownRangeLeft));
  Utility::resetSpriteTexture(row->node<Sprite>("sp_2"), Utility::getImagePath(ownRangeRight));
}

void ArenaNewRankBoxLayer::showClaim() {
  const ArenaNewRankBoxInfo box = getRankBox(arena().lastRank);
  // Without a box, the name, the claim button and the answer's listener are all left unset.
  if (box.boxid <= 0) return;
  auto* name = node<Label>("lab_get");
  name->setText(Utility::getBoxName(box.nid));
  name->setColor(boxNameColor);
  setRankBox(box, node("btn_box"), *this);
  // The id is copied into the handler, as the box is a local of this method.
  onTap("btn_get", [boxId = box.boxid] { ArenaRequests::sendArenaNewGetRankBox(boxId); });
  listen(event::newArenaGetRankBox, &ArenaNewRankBoxLayer::event_getRankBox);
}

// The owner is the layer that takes the tap: the row in the list, this layer in the claim view.
// The contents open over this layer in both cases. A node that is not a sprite keeps its look but
// can still be tapped.
void ArenaNewRankBoxLayer::setRankBox(const ArenaNewRankBoxInfo& info, Node* box, UILayer& owner) {
  if (auto* picture = dynamic_cast<Sprite*>(box)) {
    Utility::resetSpriteTexture(picture, Utility::getImagePath(boxPicture(info)));
  }
  owner.onTap(box, [this, boxId = info.boxid] { arenaLook::showBoxContents(*this, boxId); });
}

void ArenaNewRankBoxLayer::event_getRankBox() {
  Node* claim = node("btn_get");
  setEnabled(claim, false);
  setText(claim->childByTag(labelTag), Utility::getWordWithFile("btnWord.plist", "btn_get2"));
}
