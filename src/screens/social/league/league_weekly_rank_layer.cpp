/*
 * Shows the weekly league ranking as a scrolling list, with the player's own league in a fixed row
 * apart from it. The own row is built at once from league data the client already holds, while the
 * list stays empty until the ranking event arrives. Both kinds of row use the same layout and the
 * same filling code.
 */
#include "screens/social/league/league_weekly_rank_layer.h"

#include "client/client.h"
#include "client/league/league_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/social.h"
#include "core/node_geometry.h"
#include "core/sounds.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/league/rank_cell.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"

namespace {

constexpr Color rankedColor{252, 173, 42}, belowColor{136, 136, 136};
/// The leagues from the seventeenth on are drawn in grey.
constexpr int lastBright = 15;
constexpr int fontSize = 20;

// Common form for the two sources, which name their fields differently: League has lv where
// LeagueCache has level.
struct RowTexts {
  std::string name, master;
  int level, members, score;
};

// Adds new labels without removing old ones, so it may run once per row; a refresh builds fresh
// rows instead.
void fill(UILayer& row, const RowTexts& texts, Color color) {
  const auto show = [&](std::string_view label, const std::string& text) {
    Utility::addChildInCenterPos(row.node(label), Label::create(text, "Helvetica", fontSize))->setColor(color);
  };
  show("lab_name", texts.name);
  show("lab_master", texts.master);
  show("lab_level", std::to_string(texts.level));
  show("lab_members", std::to_string(texts.members));
  show("lab_devote", std::to_string(texts.score));
}

}  // namespace

bool LeagueWeeklyRankLayer::init() {
  Utility::playSoundEffect("top_heros.wav");
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueWeeklyRank))) return false;
  onTap("btn_close", &LeagueWeeklyRankLayer::handleClose);
  // Must be set before event_refresh can run, as that uses the pointer unchecked.
  list_ = addListOver(node("layer_rank"));
  createMyLeagueInfo();
  LeagueRequests::sendLeagueGeWeekRank();
  listen(event::refreshLeagueWeeklyRank, &LeagueWeeklyRankLayer::event_refresh);
  Utility::checkTeach(*this);
  return true;
}

void LeagueWeeklyRankLayer::createMyLeagueInfo() {
  Node* place = node("bg_self_league");
  auto row = UILayer::layerWithMapFile(routeTable().layoutOf(LayoutId::LeagueWeeklyRankRow));
  // Newer than the screen, it would be asked first and keep every touch, the close button's too.
  row->setSwallowTouches(false);
  // The row becomes a child of the screen and not of the placeholder, so the placeholder's corner
  // is converted to the screen's coordinates.
  row->setPosition(Utility::getPositionInDesNode(this, place, anchor::topLeft));
  Utility::addChildInCenterPos(row->node("lab_rank"),
                               Label::create(word("leagueWord.plist", "btn_league_mine"), "Helvetica", fontSize))
      ->setColor(rankedColor);
  const League& own = client().league.league;
  fill(*row, {own.name, own.mname, own.lv, own.cur, own.weekscore}, rankedColor);
  addChild(std::move(row));
}

/// Each answer is the whole ranking, and takes the place of the one before.
void LeagueWeeklyRankLayer::event_refresh() {
  list_->removeAllSubNode(true);
  const std::vector<LeagueCache>& ranking = client().league.leagueWeekRank;
  for (int index = 0; index < std::ssize(ranking); ++index) createRankItem(ranking[index], index);
}

void LeagueWeeklyRankLayer::createRankItem(const LeagueCache& league, int index) {
  UILayer* row = list_->addRow(routeTable().layoutOf(LayoutId::LeagueWeeklyRankRow));
  row->setSwallowTouches(false);
  // Index 15 is rank 16 and still bright; index 16 is rank 17 and grey, in its rank cell as in its
  // texts.
  const bool bright = index <= lastBright;
  showRankCell(row->node("lab_rank"), index + 1, 1, !bright);
  fill(*row, {league.name, league.mname, league.level, league.cur, league.weekscore},
       bright ? rankedColor : belowColor);
}
