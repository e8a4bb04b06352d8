#include "screens/social/league/league_war_race.h"

#include <array>
#include <string_view>

#include "client/battle/battle_requests.h"
#include "client/client.h"
#include "client/league/league.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/constants/resources.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "screens/social/league/league_return.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/knockout_bracket.h"
#include "widgets/pieces.h"

namespace {

/// The kind of stored fight that a league war's bout is.
constexpr int leagueWarReplay = 9;
/// A league's name fills its plate, which has no portrait before it.
constexpr int plateFontSize = 15;

/// How each round of the war is drawn: which round's matches carry the names, and what a won path looks like.
struct Stage {
  bool newerOnly;        ///< the older layout has no first round
  bool namesNewer;       ///< fills the plates under the newer rules
  bool namesOlder;       ///< and under the older ones
  std::string_view lit;  ///< the picture of a segment that a winner took
};

constexpr std::array<Stage, bracket::rounds> stages{{
    {.newerOnly = true, .namesNewer = true, .namesOlder = false, .lit = "world-vs/line-16ok.png"},
    {.newerOnly = false, .namesNewer = false, .namesOlder = true, .lit = "world-vs/line-16ok.png"},
    {.newerOnly = false, .namesNewer = false, .namesOlder = false, .lit = "world-vs/line-8ok.png"},
    {.newerOnly = false, .namesNewer = false, .namesOlder = false, .lit = "world-vs/line-2ok.png"},
}};

bool drawn(const Stage& stage) { return client().systemBuff.openNewleague || !stage.newerOnly; }

}  // namespace

void LeagueWarRace::preload(PreloadList& list) {
  bracket::preloadLooks(list);
  Utility::preloadRaceNum(list);
}

bool LeagueWarRace::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::LeagueWarRace))) return false;
  onTap("btn_close", &LeagueWarRace::handleClose);
  onTap("btn_race_rule", &LeagueWarRace::handleRaceRule);
  showRaceInfo();
  // The bracket is always that of the season before the one that is counted.
  Utility::createLeagueRaceNum(node("race_bg"), safeSubtract(client().league.leagueTourInfo.season, 1));
  Utility::checkTeach(*this);
  return true;
}

bool LeagueWarRace::isCurSeason() { return client().league.leagueTourInfo.isstart; }

void LeagueWarRace::handleClose() {
  if (isCurSeason()) return reopenLeagueActivities(*this);
  openPopupInsteadOf(*this, LayerId::LeagueWarEnter);
}

void LeagueWarRace::handleRaceRule() { openPopupOver(*this, LayerId::LeagueRaceRule, PopupOpenStyle::Pop); }

void LeagueWarRace::showRaceInfo() {
  const TourBracket& bracket = client().league.leagueTourStages;
  for (int round = 0; round < bracket::rounds; ++round) {
    if (!drawn(stages[round])) continue;
    for (int index = 0; index < bracket::matchesIn(round); ++index)
      setVisible(bracket::buttonName(round, index), false);
  }
  for (int round = 0; round < bracket::rounds; ++round) {
    const Stage& stage = stages[round];
    if (!drawn(stage)) continue;
    const std::vector<TourBattle>& matches = bracket::roundOf(bracket, round);
    const int listed = std::min<int>(bracket::matchesIn(round), std::ssize(matches));
    for (int index = 0; index < listed; ++index) {
      const TourBattle& match = matches[index];
      if (client().systemBuff.openNewleague ? stage.namesNewer : stage.namesOlder) createRoleInfo(2 * index, match);
      const bool anyEntrant = match.id1 != 0 || match.id2 != 0;
      if (match.win == 0 || !anyEntrant) continue;
      const int segment = match.win == match.id1 ? 2 * index : 2 * index + 1;
      Utility::resetSpriteTexture(node<Sprite>(bracket::segmentName(round, segment)), Utility::getImagePath(stage.lit));
      const std::string button = bracket::buttonName(round, index);
      setVisible(button, true);
      // A bye was never fought, so its button has nothing to replay.
      if (match.id1 != 0 && match.id2 != 0) onTap(button, [this, match] { handleReplayBattle(match); });
    }
  }
  showChampion(bracket);
}

void LeagueWarRace::createRoleInfo(int firstPlate, const TourBattle& match) {
  const bool decided = match.win != 0;
  bracket::nameOnPlate(*node<Sprite>(bracket::plateName(firstPlate)), match.name1, decided && match.win != match.id1,
                       plateFontSize);
  bracket::nameOnPlate(*node<Sprite>(bracket::plateName(firstPlate + 1)), match.name2,
                       decided && match.win == match.id1, plateFontSize);
}

void LeagueWarRace::showChampion(const TourBracket& bracket) {
  // "league_war_race.map", the older bracket, has no place for the champion's name.
  Node* place = find("winner_bg");
  if (!place || bracket.final.empty() || bracket.final.front().win == 0) return;
  const TourBattle& final = bracket.final.front();
  Utility::addChildInCenterPos(
      place, piece::text(final.win == final.id1 ? final.name1 : final.name2, piece::textSize, engine::color::white));
  Utility::resetSpriteTexture(node<Sprite>("line_1_0"), Utility::getImagePath("world-vs/line-2ok.png"));
}

/// The battle comes back to the bracket's scene, which draws the same bracket again.
void LeagueWarRace::handleReplayBattle(const TourBattle& match) {
  Middle::setFlurryEvent("tour_replay_battle");
  askForFight(*this, SceneId::LeagueWarRace);
  BattleRequests::sendBattleGetVedio(leagueWarReplay, match.fname, match.time);
}
