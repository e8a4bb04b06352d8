/*
 * Draws the track of honour boxes from the client's arena data. Opening the pop-up sends a
 * request, and each answer makes the stations, their digits and their touch areas anew, then sizes
 * the filled bar and moves the marker by the same width. Row i stands for box i of the data, and a
 * claim's answer relies on that match to find the button it must switch off. The marker's first
 * place is kept from init, since later widths are added to it.
 */
#include "screens/competition/arena/arena_new_honour_box_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "client/arena/arena_new.h"
#include "client/arena/arena_requests.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/competition.h"
#include "core/constants/events/inventory.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/competition/arena/arena_looks.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"

namespace {

// Distance from one station to the next, which is also the width that one whole step of honour
// fills.
constexpr float stationStep = 103;
constexpr float firstStationX = 154;
constexpr float barHeight = 24;
constexpr int labelTag = 100;
/// The stations' areas, which go with their rows when the track is drawn again.
constexpr int stationAreaTag = 1;
constexpr Size digitCell{40, 44};

/// Of the honour between two stations, the share that is reached, in hundredths of a station's width.
int stepScale(int span) { return span == 0 ? 0 : static_cast<int>(std::floor(stationStep * 100 / span)); }

}  // namespace

bool ArenaNewHonourBoxLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArenaNewHonourBox))) return false;
  ArenaRequests::sendArenaNewHonourBox();
  onTap("btn_close", &UILayer::handleClose, "skill_close.wav");
  // Read once, before an answer moves the marker. Taking the marker's current place at each answer
  // instead would add the new width on top of the old one.
  markerX_ = node("sp_rank")->position().x;
  listen(event::newArenaHonourBox, &ArenaNewHonourBoxLayer::event_honourBox_info);
  listen(event::checkBoxInfo, [this] { arenaLook::showFetchedBox(*this); });
  listen(event::newArenaGetHonourBox, &ArenaNewHonourBoxLayer::event_getHonourBox);
  Utility::checkTeach(*this);
  return true;
}

// Full steps are counted for the stations reached, and the part step comes from the honour gained
// since the last of them. With thresholds 100 and 300 and honour 150, one station is reached; the
// scale is floor(10300 / 200) = 51, so the width is 103 + 51 * 50 / 100 = 128.5. The thresholds
// must rise, because the count of those reached is used as an index.
float ArenaNewHonourBoxLayer::trackWidth(int honour, const std::vector<int>& thresholds) {
  const auto reached =
      static_cast<int>(std::ranges::count_if(thresholds, [honour](int each) { return honour >= each; }));
  const int count = static_cast<int>(thresholds.size());
  if (count == 0) return 0;
  // Past the last station there is no next threshold to measure against, so the track stops at its
  // full width.
  if (reached == count) return stationStep * static_cast<float>(count);
  // Before the first station the step is measured from zero honour.
  const int below = reached == 0 ? 0 : thresholds.at(reached - 1);
  const int scale = stepScale(safeSubtract(thresholds.at(reached), below));
  return stationStep * static_cast<float>(reached) +
         static_cast<float>(scale) * static_cast<float>(safeSubtract(honour, below)) / 100;
}

void ArenaNewHonourBoxLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::ArenaHonourStation));
  list.addImages({"jingjichang/jindu-6.png", "jingjichang/jindu-8.png", "16fight/num-3.png"});
}

void ArenaNewHonourBoxLayer::event_honourBox_info() {
  const ArenaNewInfo& arena = client().arenaNew;
  const int honour = arena.honour;
  setText("lab_rankNum1", honour);
  Node* track = node("layer_11");
  // From the last station made, whose digit came after it, to the first: each is then the track's last child, and goes
  // without moving the others up.
  for (std::size_t station = std::max(rows_.size(), digits_.size()); station-- > 0;) {
    // The handle is tested first, as a digit may have gone already; rows are held as plain
    // pointers and belong to the track.
    if (station < digits_.size() && digits_[station]) digits_[station]->removeFromParent();
    if (station < rows_.size()) rows_[station]->removeFromParent();
  }
  rows_.clear();
  digits_.clear();
  // The areas were added to the pop-up and not to the rows, so they are taken off by their shared
  // tag.
  removeTouchRect(stationAreaTag);
  track->removeChildByTag(labelTag);

  std::vector<int> thresholds;
  for (std::size_t i = 0; i < arena.honourBoxes.size(); ++i) {
    const ArenaNewHonourBox& box = arena.honourBoxes.at(i);
    thresholds.push_back(box.hon);
    const float x = firstStationX + stationStep * static_cast<float>(i);
    Owned<UILayer> row = UILayer::layerWithMapFile(routeTable().layoutOf(LayoutId::ArenaHonourStation));
    row->setPosition({x - 54, -163});
    row->setText("lab_honour", box.hon);
    // The pop-up takes the row's touches, so that they follow the row's buttons: the row takes none, and is not even
    // asked about them.
    row->setTouchEnabled(false);
    row->stopListeningToTouches();
    Node* claim = row->node("btn_get");
    TouchRect& claimArea = addTouchRect(claim, {.tag = stationAreaTag});
    claimArea.setCallFunc([boxId = box.boxid] { ArenaRequests::sendArenaNewGetHonourBox(boxId); });
    addTouchRect(row->node("btn_box"), {.tag = stationAreaTag}).setCallFunc([this, boxId = box.boxid] {
      arenaLook::showBoxContents(*this, boxId);
    });
    // The pictures depend on honour alone, so a claimed box and one still to be claimed look
    // equally reached; only the button tells them apart.
    if (honour >= box.hon) {
      Utility::resetSpriteTexture(row->node<Sprite>("sp_1"), Utility::getImagePath("jingjichang/jindu-6.png"));
      Utility::resetSpriteTexture(row->node<Sprite>("sp_2"), Utility::getImagePath("jingjichang/jindu-8.png"));
    }
    // Through the area at hand: asking the pop-up for it by its node would have it index every station's areas.
    if (box.rec || box.hon > honour) claimArea.setIsEnabled(false, true);
    // Only a claimed box changes its label. One that is not reached has its button off but keeps
    // the layout's wording.
    if (box.rec) setText(claim->childByTag(labelTag), word("btnWord.plist", "btn_get2"));
    // The track takes over the row and the plain pointer is kept for later. Rows must be added in
    // the order of the boxes, one for each.
    rows_.push_back(track->addChild(std::move(row)));

    Owned<Sprite> digit = piece::image("16fight/num-3.png");
    // Cells lie side by side in one picture and station i takes cell i + 1: the third station, i =
    // 2, is cut from x = 120.
    digit->setTextureRect({{digitCell.width * static_cast<float>(i + 1), 0}, digitCell});
    digits_.emplace_back(piece::put(*track, std::move(digit), anchor::centre, {x, -313}));
  }
  const float width = trackWidth(honour, thresholds);
  node("color_hon")->setSize({width, barHeight});
  Node* marker = node("sp_rank");
  marker->setPosition({markerX_ + width, marker->position().y});
}

void ArenaNewHonourBoxLayer::event_getHonourBox() {
  const ArenaNewInfo& arena = client().arenaNew;
  // The answer names the box only by its id, so its place in the data is looked up and used as the
  // row's place. An unknown id, or a box with no row yet, changes nothing.
  const auto box = std::ranges::find(arena.honourBoxes, arena.lastHonourBoxId, &ArenaNewHonourBox::boxid);
  if (box == arena.honourBoxes.end()) return;
  UILayer* const* row = findAt(rows_, box - arena.honourBoxes.begin());
  if (!row) return;
  Node* claim = (*row)->node("btn_get");
  setEnabled(claim, false);
  setText(claim->childByTag(labelTag), word("btnWord.plist", "btn_get2"));
}
