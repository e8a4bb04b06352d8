/*
 * Shows the honour and renown rankings in one scrolling list that both share. A tab or period
 * button sets a flag and sends a request; the rows change when the answer's event arrives and its
 * handler rebuilds the list. The flags honourShown_ and weekShown_ thus record what was asked for
 * last, and the handlers read them to choose the caption, the value and the lit button.
 */
#include "screens/competition/arena/rank_list_layer.h"

#include <string>

#include "client/arena/arena_new.h"
#include "client/arena/arena_requests.h"
#include "client/client.h"
#include "client/player/player_requests.h"
#include "client/player/system_buff.h"
#include "client/rank/rank.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/competition.h"
#include "core/constants/player_vars.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/action/tab_looks.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/rank_rows.h"

namespace {

constexpr std::string_view honourPicture = "public/icon_rongyu.png", renownPicture = "fight-UI/wang.png";
constexpr std::string_view tabs = "ranks";
constexpr Color ownColor{255, 234, 187};
// The renown ranking is asked for from its first page.
constexpr int firstPage = 1;

std::string localized(std::string_view picture) {
  return Utility::findLocalizationFile(Utility::getImagePath(picture), folder::localization);
}

}  // namespace

void RankListLayer::preload(PreloadList& list) {
  Utility::preloadRankRows(list);
  list.addImages({std::string(honourPicture), std::string(renownPicture)});
}

bool RankListLayer::init() {
  // Only kind 1 has tabs and periods; another value gets the renown list alone.
  const bool both = kind_ == 1;
  if (!initLayerWithMapFile(routeTable().layoutOf(both ? LayerId::ArenaRankList : LayerId::RankList))) return false;
  onTap("btn_close", &UILayer::handleClose);
  // The list must exist before an answer arrives, since both event handlers write to it without a
  // check.
  list_ = addListOver<ScrollLayer>(node("layer_ranklist"));
  listen(event::refreshUserRank, &RankListLayer::event_refresh_ranklist);
  listen(event::eventKeyNewArenaRanks, &RankListLayer::event_refresh_ranks);
  if (both) {
    const PressLook look{ActionCallFun::selectedCallFunInConvert, ActionCallFun::unselectedCallFunInConvert};
    addTab(
        "btn_honour", look, [this] { showHonourRank(); }, tabs);
    addTab(
        "btn_renown", look, [this] { showRenownRank(); }, tabs);
    onTap("btn_week", &RankListLayer::handleHonourWeekRank);
    onTap("btn_all", &RankListLayer::handleHonourAllRank);
    // Each shows the ranking that the server has sent last.
    periods_.bind(
        *this, {"btn_week", "btn_all"},
        {Choice::files(localized("jingjichang/icon-mingxing.png"), localized("jingjichang/icon-mingxing1.png")),
         Choice::files(localized("jingjichang/icon-zong.png"), localized("jingjichang/icon-zong1.png"))});
    // This comes after the tabs are added, because it marks one of them as selected. honourShown_
    // starts false, so the guard inside lets this first call through.
    showHonourRank();
  } else {
    PlayerRequests::sendSystemGetRank(firstPage);
  }
  Utility::checkTeach(*this);
  return true;
}

void RankListLayer::showHonourRank() {
  // A tap on the tab already shown sends nothing. After week, renown and honour in turn, the list
  // is back on all time, because the week flag is cleared below.
  if (honourShown_) return;
  honourShown_ = true;
  // The tab opens on the ranking of all time, and says so.
  weekShown_ = false;
  ArenaRequests::sendArenaNewAllRank();
  selectedInTouchGroup("btn_honour", tabs);
}

void RankListLayer::showRenownRank() {
  if (!honourShown_) return;
  honourShown_ = false;
  PlayerRequests::sendSystemGetRank(firstPage);
  selectedInTouchGroup("btn_renown", tabs);
}

void RankListLayer::handleHonourWeekRank() {
  // Only the flag changes here. The button's look, the caption and the player's value follow in
  // event_refresh_ranks.
  weekShown_ = true;
  ArenaRequests::sendArenaNewWeekRank();
}

void RankListLayer::handleHonourAllRank() {
  weekShown_ = false;
  ArenaRequests::sendArenaNewAllRank();
}

void RankListLayer::createRenownInfo(int rank, int icon, const std::string& name, int level, int value, bool honour) {
  list_->addSubNode(Utility::createRankRow({.rank = rank,
                                            .head = Utility::createCoatHeadIconWithDesCoatId(icon),
                                            .name = name,
                                            .level = level,
                                            .valueIcon = Utility::getImagePath(honour ? honourPicture : renownPicture),
                                            .value = value},
                                           list_->width()));
}

void RankListLayer::showOwn(std::string_view caption, int value, int rank) {
  // "arena_heros.map", the older arena's renown list, has no line of the player's own.
  auto* own = find<Label>("lab_myHonour");
  // Both labels are looked up before either is written, so a map without them leaves the whole
  // line out.
  auto* ownRank = find<Label>("lab_myRank");
  if (!own || !ownRank) return;
  own->setText(word("arenaWord.plist", caption, value));
  own->setColor(ownColor);
  ownRank->setText(std::to_string(rank));
  ownRank->setColor(ownColor);
}

void RankListLayer::event_refresh_ranks() {
  const ArenaNewInfo& arena = client().arenaNew;
  // Each answer replaces the rows; without this, a second one would add its rows below the first.
  list_->removeAllSubNode(true);
  for (const ArenaNewRank& each : arena.ranks)
    createRenownInfo(each.rank, each.icon, each.name, each.lv, each.hon, true);
  // "arena_heros.map" lacks the honour ranking's buttons.
  if (auto *week = find<Sprite>("btn_week"), *all = find<Sprite>("btn_all"); week && all) {
    // The renown ranking hides these two buttons, so the honour ranking has to bring them back.
    week->setVisible(true);
    all->setVisible(true);
    // The numbers follow the order in which init binds the pictures: 0 is the week, 1 all time.
    periods_.choose(weekShown_ ? 0 : 1);
  }
  // The value changes with the period, weekHonour or honour, while the rank comes from the same
  // field for both.
  showOwn("ranks_honour", client().getMyIntVar(weekShown_ ? var::weekHonour : var::honour), arena.myRank);
}

void RankListLayer::event_refresh_ranklist() {
  const RankState& ranking = client().rank;
  list_->removeAllSubNode(true);
  for (const LUser& each : ranking.rankUsers) {
    createRenownInfo(each.rank, each.icon, each.name, each.level, each.score, false);
  }
  // With the honour arena switched off, the rows are all that is drawn.
  if (!client().systemBuff.arena) return;
  // The buttons are touched only for kind 1, whose map has them.
  if (kind_ == 1) {
    setVisible("btn_week", false);
    setVisible("btn_all", false);
  }
  // The own line is written only while renown is the chosen tab. For kind 0, init leaves
  // honourShown_ false, so this is reached and showOwn finds no labels.
  if (!honourShown_) showOwn("4", client().getMyIntVar(var::repu), ranking.myRank);
}
