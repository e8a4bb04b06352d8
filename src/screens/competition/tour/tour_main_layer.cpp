/*
 * Shows this server's knockout bracket, personal or team, and turns taps on it into replays, bets
 * and further panels. The data sits in the shared client().tour model: the buttons for the
 * player's own matches and bets only send a request, and the listeners set up in init() open the
 * panel once the matching event comes. A redraw has the portraits read first, then refreshRace()
 * settles the betting round and empties the bet list, which setUpButton() fills again. handleBet()
 * later finds the tapped match in that list.
 */
#include "screens/competition/tour/tour_main_layer.h"

#include <fmt/format.h>

#include <string>

#include "client/battle/battle_requests.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/tour/tour.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/constants/events/competition.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "platform/engine/base/log.h"
#include "screens/competition/tour/tour_bet_layer.h"
#include "screens/competition/tour/tour_kind.h"
#include "screens/competition/tour/tour_team_layer.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

// Compared with TourKind::replayKind to tell which tournament a replay belongs to. The same number
// stands in tour_race_layer.cpp, so a change has to reach both and the team's TourKind.
constexpr int teamReplayKind = 24;

const UserTourInfo& info() { return client().tour.userTourInfo; }
const TourBracket& stages() { return client().tour.userTourStages; }

}  // namespace

bool TourMainLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TourMain))) return false;
  addKindTabs(*this, client().systemBuff.teamtour, personalTour, teamTour, [this](int kind) { handleSelcet(kind); });
  // Marks the tab of the type already in the model; handleSelcet() would return early for that
  // type.
  selectedInTouchGroup(client().tour.tourType == teamTour ? "btn_team" : "btn_person");
  for (int place = 0; place < bracket::places; ++place) {
    onTap(fmt::format("bg_info{}", place), [this, place] { handleTeamInfo(place); });
  }
  onTap("btn_close", &TourMainLayer::handleClose);
  onTap("btn_myrace", &TourMainLayer::handleMyRace);
  onTap("btn_mybet", &TourMainLayer::handleMyBet);
  onTap("btn_race_rule", &TourMainLayer::handleRaceRule);
  onTap("btn_exchange", &TourMainLayer::handleExchange);

  bracket_.emplace(*this,
                   KnockoutBracket::Options{
                       .championIcon =
                           [](const RacePersonalData& champion) {
                             // A team is drawn with the icon of its first member, and with 0 when
                             // it has no members.
                             if (client().tour.tourType != teamTour) return champion.icon;
                             const int* first = findAt(champion.memberIcons, 0);
                             return first ? *first : 0;
                           },
                       .setUpButton = [this](Node& button, int round, int index,
                                             const TourBattle& match) { setUpButton(button, round, index, match); },
                   });
  // It comes in over the next frames, before the screen is shown, and so does the bracket of a reply.
  const auto redraw = [this] { bracket::readHeadsBefore(*this, stages(), [this] { refreshRace(); }); };
  // Draws what the model already holds; the listener for refreshTourInfo below repeats this when a
  // reply arrives.
  redraw();

  listen(event::refreshTourTBetSussess, &TourMainLayer::event_refreshBet);
  listen(event::refreshTourMyBet, &TourMainLayer::event_refreshMyBet);
  listen(event::refreshTourMyRace, &TourMainLayer::event_refreshMyRace);
  listen(event::refreshTourInfo, redraw);
  Utility::checkTeach(*this);
  return true;
}

// The tabs change the tournament on show, and so its season.
void TourMainLayer::showSeason() { Utility::createRaceNum(node("layer_cur_race"), safeSubtract(info().season, 1)); }

// setUpButton() reads betRound_ and appends to bets_, so the round has to be set and the old bets
// dropped before the bracket is drawn. Otherwise the buttons would follow the previous round, and
// a repeated redraw would list a match twice.
void TourMainLayer::refreshRace() {
  betRound_ = bracket::betRound(info().betstage);
  bets_.clear();
  bracket_->draw(stages());
  showSeason();
}

// A bet stage of 0 closes betting whatever round betRound_ holds.
bool TourMainLayer::isCanBet(int round) const { return info().betstage != 0 && round == betRound_; }

// A decided match gets a replay and an undecided one of the betting round a bet; a bye gets
// neither. With id1 = 3010 and id2 = 0, the button is disabled once win is set and hidden before
// that.
void TourMainLayer::setUpButton(Node& button, int round, int index, const TourBattle& match) {
  const bool bye = match.id1 == 0 || match.id2 == 0;
  if (match.win != 0) {
    if (bye) return setEnabled(&button, false, false);
    // What names the fight is kept here, so that the button still replays it when the bracket has gone from the model.
    onTap(&button, [this, kind = tourKind().replayKind, fname = match.fname, time = match.time] {
      Middle::setFlurryEvent("tour_replay_battle");
      logLine("fileName = {},time = {}", fname, time);
      rememberTourReplay(kind == teamReplayKind ? teamTour : personalTour);
      askForFight(*this, SceneId::Tour);
      BattleRequests::sendBattleGetVedio(kind, fname, time);
    });
    return;
  }
  if (!isCanBet(round) || bye) return button.setVisible(false);
  // The picture is changed before the isbet test, so a player who has already bet still sees the
  // bet look, on a disabled button.
  if (auto* picture = dynamic_cast<Sprite*>(&button)) {
    Utility::resetSpriteTexture(
        picture, Utility::findLocalizationFile(Utility::getImagePath("world-vs/s-ya.png"), folder::localization));
  }
  if (info().isbet) return setEnabled(&button, false, false);
  // The tap carries only the index, so this entry has to exist for handleBet() to find.
  bets_.push_back({.stage = info().betstage,
                   .index = index,
                   .id1 = match.id1,
                   .id2 = match.id2,
                   .name1 = match.name1,
                   .name2 = match.name2,
                   .icon1 = match.icon1,
                   .icon2 = match.icon2});
  onTap(&button, [this, index] { handleBet(index); });
}

// The new bracket comes later, through refreshTourInfo. Until then the type is switched here, and
// the event lets TourScene change its backdrop along with the tab.
void TourMainLayer::handleSelcet(int type) {
  if (type == client().tour.tourType) return;
  askForTour(type);
  chooseTour(type);
  fire(event::tourSelectType, type);
}

void TourMainLayer::handleTeamInfo(int place) {
  if (client().tour.tourType != teamTour) return;
  // A place beyond the entrants, or one whose id is 0, has no team and opens nothing.
  const RacePersonalData* entrant = findAt(bracket_->entrants(), place);
  if (!entrant || entrant->id == 0) return;
  auto panel = createScreen<TourTeamLayer>();
  panel->initLayer(*this, *node(fmt::format("bg_info{}", place)), place, *entrant);
  addChild(std::move(panel));
}

void TourMainLayer::handleBet(int index) {
  const RaceBetData* bet = findBy(bets_, &RaceBetData::index, index);
  if (!bet) return;
  openPopupOn(*this, LayerId::TourBet, PopupOpenStyle::Plain, *bet);
}

void TourMainLayer::event_refreshBet() {
  // A placed bet changes only the buttons of the betting round, so the rest of the bracket is left
  // alone. -1 is the value before the first refreshRace().
  if (betRound_ == -1) return;
  bracket_->redrawButtons(stages(), betRound_);
}

// Only asks; event_refreshMyRace() opens the list when the answer is in the model.
void TourMainLayer::handleMyRace() { tourKind().getMyMatch(); }

// The lists show what the last answer says, in place of what an answer before it said.
void TourMainLayer::event_refreshMyRace() { openPopupOnAnew(*this, LayerId::TourMyRace, PopupOpenStyle::Pop, 1); }

void TourMainLayer::handleMyBet() { tourKind().getMyBet(); }

void TourMainLayer::event_refreshMyBet() { openPopupOnAnew(*this, LayerId::TourMyBet, PopupOpenStyle::Pop); }

void TourMainLayer::handleRaceRule() { openPopupOn(*this, LayerId::TourRaceRule, PopupOpenStyle::Pop); }

void TourMainLayer::handleExchange() {
  Middle::setFlurryEvent("click_exchange_shop");
  openPopupOver(*this, LayerId::ExchangeShop, PopupOpenStyle::Plain, tourKind().exchangeTab);
}

void TourMainLayer::handleClose() {
  if (info().isstart) return openScene(SceneId::Home);
  openPopupInsteadOf(*this, LayerId::TourEnter);
}
