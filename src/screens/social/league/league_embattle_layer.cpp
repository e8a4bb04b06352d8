/*
 * Shows the league's fighting order as numbered rows and lets those with the right move members up
 * and down. init copies the client's saved order into lineUp_; each move swaps two ids in that
 * copy, and refreshMove refills the rows from it. Nothing is sent until btn_update sends the whole
 * copy. The updateLeagueEmbattle event redraws only who last saved and when, and leaves the rows
 * and lineUp_ alone.
 */
#include "screens/social/league/league_embattle_layer.h"

#include <string>
#include <string_view>
#include <utility>

#include "client/client.h"
#include "client/league/league.h"
#include "client/league/league_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/social.h"
#include "core/game_time.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/league/league_positions.h"
#include "ui/list/list_over.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"

namespace {

constexpr Color setterColor{254, 215, 49}, timeColor{41, 240, 218};
/// The digits that number the rows.
constexpr std::string_view rowDigits = "atlas_bg/atlas_level-num.png";

}  // namespace

// One answer governs btn_update and both arrows of each row. It is asked while they are built and
// not again, so a right that changes later does not alter an open screen.
bool LeagueEmbattleLayer::isEmbattle() { return leaguePositions::mayEditLineUp(); }

void LeagueEmbattleLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::LeagueEmbattleRow));
  list.addImages({std::string(rowDigits)});
}

bool LeagueEmbattleLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueEmbattle))) return false;
  onTap("btn_close", &UILayer::handleClose);
  lineUp_ = client().league.leagueEmbattle.list;
  onTap("btn_update", [this] { LeagueRequests::sendLeagueEmbattle(lineUp_); });
  setEnabled("btn_update", isEmbattle(), false);
  list_ = addListOver(node("color_bg"));
  // lineUp_ must be filled by now: createItem reads its size to find the last row, and its ids to
  // fill the labels.
  for (int index = 0; index < std::ssize(lineUp_); ++index) createItem(index);
  refreshEmbattle();
  listen(event::updateLeagueEmbattle, &LeagueEmbattleLayer::refreshEmbattle);
  Utility::checkTeach(*this);
  return true;
}

void LeagueEmbattleLayer::createItem(int index) {
  UILayer* row = list_->addRow(routeTable().layoutOf(LayoutId::LeagueEmbattleRow));
  row->setSwallowTouches(false);
  rows_.push_back(row);
  auto number = GlyphLabel::create(std::to_string(index + 1), Utility::getImagePath(rowDigits), {18, 22}, '0');
  number->setAnchor(anchor::centre);
  Utility::addChildInCenterPos(row->node("lab_1"), std::move(number));
  row->setVisible("sp_bg1", index == selected_);
  const bool last = index == std::ssize(lineUp_) - 1;
  if (index == 0) row->setVisible("btn_up", false);
  if (last && index != 0) row->setVisible("btn_down", false);
  // The handlers keep the row's place and not the member in it. That stays right because rows are
  // never reordered; a move only changes which id lineUp_ holds at that index.
  list_->addTouchCallFunc(row->node("btn_up"), [this, index] { handleUp(index); });
  list_->addTouchCallFunc(row->node("btn_down"), [this, index] { handleDown(index); });
  list_->setTouchNodeIsEnable(row->node("btn_up"), isEmbattle(), false);
  list_->setTouchNodeIsEnable(row->node("btn_down"), isEmbattle(), false);
  fillMember(*row, index);
}

void LeagueEmbattleLayer::fillMember(UILayer& row, int index) {
  const auto member = client().league.getLeagueMember(lineUp_[index]);
  // An id that is no longer among the members keeps the row's labels as they are.
  if (!member) return;
  row.setText("lab_2", member->name);
  row.setText("lab_3", member->lv);
  const PositionText position = leaguePositions::positionOf(*member);
  row.setText("lab_4", position.text);
  row.node<Label>("lab_4")->setColor(position.color);
}

void LeagueEmbattleLayer::handleUp(int index) {
  // The first row has none above it. With ids 7, 4, 9, index 2 gives 7, 9, 4, and the highlight
  // follows the moved member to index 1.
  if (index < 1 || std::ssize(lineUp_) < 2 || index >= std::ssize(lineUp_)) return;
  std::swap(lineUp_[index], lineUp_[index - 1]);
  selected_ = index - 1;
  refreshMove();
}

void LeagueEmbattleLayer::handleDown(int index) {
  if (index < 0 || index + 1 >= std::ssize(lineUp_)) return;
  std::swap(lineUp_[index], lineUp_[index + 1]);
  selected_ = index + 1;
  refreshMove();
}

/// The rows keep their numbers; the members move through them.
void LeagueEmbattleLayer::refreshMove() {
  for (int index = 0; index < std::ssize(rows_); ++index) {
    rows_[index]->setVisible("sp_bg1", index == selected_);
    if (index < std::ssize(lineUp_)) fillMember(*rows_[index], index);
  }
}

void LeagueEmbattleLayer::refreshEmbattle() {
  const LeagueEmbattle& saved = client().league.leagueEmbattle;
  const auto setter = client().league.getLeagueMember(saved.emuid);
  const std::string none = word("vipWord.plist", "no_vip");
  // An id below 1 means that nobody has saved yet and shows the stock word. A saved id that is no
  // longer among the members leaves the name blank.
  setText("lab_last_people", saved.emuid < 1 ? none : setter ? setter->name : "");
  node<Label>("lab_last_people")->setColor(setterColor);
  setText("lab_last_time", saved.emtime < 1 ? none
                                            : Utility::getTimeString(saved.emtime, TimeFormat::Date) + " " +
                                                  Utility::getTimeString(saved.emtime, TimeFormat::Clock));
  node<Label>("lab_last_time")->setColor(timeColor);
}
