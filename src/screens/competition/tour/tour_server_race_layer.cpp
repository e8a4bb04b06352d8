/*
 * Runs a two-tab bracket panel whose content comes from the client's tour model. A choice of tab
 * waits until the heads of that bracket are read, then passes through handleSelcet, which redraws
 * the bracket and the season's number. While it draws, the bracket calls back into drawChampion
 * and setUpButton. These, like the plate, request and closing handlers, read tab_ or the tab
 * handed to them to tell servers from teams, so tab_ has to be set before a redraw.
 */
#include "screens/competition/tour/tour_server_race_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/battle/battle_requests.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/shop/shop.h"
#include "client/tour/team_tour_requests.h"
#include "client/tour/tour.h"
#include "client/tour/tour_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/constants/events/competition.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "screens/competition/tour/tour_kind.h"
#include "screens/competition/tour/tour_team_layer.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

// Every other value counts as the teams' tab: chooseTab and handleSelcet turn it into 2.
constexpr int serversTab = 1;
constexpr float championScale = 0.5f;
// The champion's picture has spots for this many portraits, and drawChampion works out their
// places from these counts.
constexpr int shownPlayers = 4, shownMembers = 3;

/// What each tab reads and replays.
struct ServerTab {
  // Goes out with the replay request, so that the fight is looked up among those of the right
  // tournament.
  int replayKind;
  std::string_view winnerPicture;
};
// The two entries are static, so the reference stays valid after the return.
const ServerTab& tabOf(int tab) {
  static constexpr ServerTab servers{.replayKind = 15, .winnerPicture = "starwar/ss-5.png"};
  static constexpr ServerTab teams{.replayKind = 25, .winnerPicture = "starwar/ss-5-1.png"};
  return tab == serversTab ? servers : teams;
}

// Hands out the model's own bracket, not a copy, so a later call sees what an answer has changed
// since.
const TourBracket& stagesOf(int tab) {
  return tab == serversTab ? client().tour.serverTourStages : client().tour.userTourStages;
}

// An icon below 1 leaves the spot empty; the other portraits keep their places.
void putPortrait(Node& holder, int icon, Point at) {
  if (icon < 1) return;
  Owned<Sprite> portrait = Utility::createCoatHeadIconWithDesCoatId(icon);
  portrait->setScale(championScale);
  piece::put(holder, std::move(portrait), anchor::centre, at);
}

// Both preload and refreshRace take the path from here, so the picture loaded ahead is the one
// shown.
std::string winnerPicture(int tab) {
  return Utility::findLocalizationFile(Utility::getImagePath(tabOf(tab).winnerPicture), folder::localization);
}

}  // namespace

// Both tabs' titles are loaded, 1 and 2, because the player can switch without leaving the panel.
void TourServerRaceLayer::preload(PreloadList& list) {
  for (const int tab : {serversTab, serversTab + 1}) list.addFiles({winnerPicture(tab)});
  Utility::preloadTourTabLook(list);
  bracket::preloadLooks(list);
  Utility::preloadRaceNum(list);
}

bool TourServerRaceLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TourServerRace))) return false;
  onTap("btn_close", &TourServerRaceLayer::handleClose);
  onTap("btn_myrace", &TourServerRaceLayer::handleMyRace);
  onTap("btn_race_rule", &TourServerRaceLayer::handleRaceRule);
  onTap("btn_exchange", &TourServerRaceLayer::handleExchange);
  // The place is captured by value, since the loop is long over when a plate is tapped.
  for (int place = 0; place < bracket::places; ++place) {
    onTap(fmt::format("bg_info{}", place), [this, place] { handleTeamInfo(place); });
  }
  addKindTabs(*this, client().systemBuff.tst, 1, 2, [this](int kind) { chooseTab(kind); });
  // The bracket has to exist before the heads are asked for: the callback ends in refreshRace,
  // which uses bracket_ without a check.
  bracket_.emplace(
      *this, KnockoutBracket::Options{
                 .drawChampion = [this](Node& winnerBg,
                                        const RacePersonalData& champion) { drawChampion(winnerBg, champion); },
                 .setUpButton = [this](Node& button, int, int, const TourBattle& match) { setUpButton(button, match); },
             });
  // It comes in over the next frames, before the screen is shown.
  bracket::readHeadsBefore(*this, stagesOf(tab_), [this] { initlayer(tab_); });
  listen(event::refreshTourInfo, &TourServerRaceLayer::event_refreshInfo);
  listen(event::refreshTourMyRace, &TourServerRaceLayer::event_refreshMyRace);
  Utility::checkTeach(*this);
  return true;
}

void TourServerRaceLayer::initlayer(int tab) { handleSelcet(tab); }

// The tab shows chosen at once, its bracket once its heads are in.
void TourServerRaceLayer::chooseTab(int tab) {
  tab_ = tab == serversTab ? serversTab : 2;
  selectedInTouchGroup(tab_ == serversTab ? "btn_person" : "btn_team");
  // The callback keeps the tab it was asked for. If the player taps 2 and then 1 before the heads
  // of 2 are in, it finds tab_ at 1 and draws nothing, so a late bracket can't replace the chosen
  // one.
  bracket::readHeadsBefore(*this, stagesOf(tab_), [this, tab = tab_] {
    if (tab == tab_) handleSelcet(tab_);
  });
}

// The first opening and the refresh event come here without chooseTab, so the tab is marked here
// as well.
void TourServerRaceLayer::handleSelcet(int tab) {
  tab_ = tab == serversTab ? serversTab : 2;
  selectedInTouchGroup(tab_ == serversTab ? "btn_person" : "btn_team");
  refreshRace();
  refreshSeason();
}

// The teams' state comes after the panel may have opened; its heads come in over the frames after, as they did when
// it opened.
void TourServerRaceLayer::event_refreshInfo() {
  // The servers' tab has nothing to redraw for this event; a later switch to the teams reads the
  // model anew.
  if (tab_ == serversTab) return;
  bracket::readHeadsBefore(*this, stagesOf(tab_), [this, tab = tab_] {
    if (tab == tab_) handleSelcet(tab_);
  });
}

void TourServerRaceLayer::refreshRace() {
  // The title differs between the tabs, so it is changed along with the bracket.
  Utility::resetSpriteTexture(node<Sprite>("winner_bg"), winnerPicture(tab_));
  bracket_->draw(stagesOf(tab_));
}

void TourServerRaceLayer::refreshSeason() {
  // The number shown is one below the model's: season 5 shows 4, and season 1 gives 0, which draws
  // nothing.
  const int season =
      safeSubtract(tab_ == serversTab ? client().tour.tourServerState.season : client().tour.userTourInfo.season, 1);
  Node* digits = node("layer_cur_race");
  // The old digits go even when no new ones follow, or the other tab's number would stay.
  digits->removeAllChildren();
  if (season >= 1) Utility::createRaceNum(digits, season);
}

// Each tournament has its own running flag, so the answer can differ between the tabs.
bool TourServerRaceLayer::isCurSeason() const {
  return tab_ == serversTab ? client().tour.tourServerState.isstart : client().tour.userTourInfo.isstart;
}

/// The winning server's players, two to a line, or the winning team's members, the first above the others.
void TourServerRaceLayer::drawChampion(Node& winnerBg, const RacePersonalData& champion) const {
  if (tab_ == serversTab) {
    // A champion whose server has no list of players leaves the picture without portraits.
    const auto team = client().tour.serverTourTeams.find(champion.id);
    if (team == client().tour.serverTourTeams.end()) return;
    for (int player = 0; player < std::min(shownPlayers, static_cast<int>(team->second.size())); ++player) {
      // Integer division gives the line: player 1 stands at 125, 143 and player 2 at 45, 63, since
      // 2 / 2 is 1 and the line drops by 80.
      const Point at{player % 2 == 0 ? 45.0f : 125.0f, 143.0f - static_cast<float>(player / 2) * 80};
      putPortrait(winnerBg, team->second[player].icon, at);
    }
    return;
  }
  for (int member = 0; member < std::min(shownMembers, static_cast<int>(champion.memberIcons.size())); ++member) {
    // Member 0 stands alone at the top. Below, member 1 gets 1 / 2 = 0 and so x 45, member 2 gets
    // 1 and so x 125.
    const Point at = member == 0 ? Point{85, 143} : Point{static_cast<float>(member / 2) * 80 + 45, 63};
    putPortrait(winnerBg, champion.memberIcons[member], at);
  }
}

/// Only decided matches have a button, which replays them; one against nobody takes no touch.
void TourServerRaceLayer::setUpButton(Node& button, const TourBattle& match) {
  // A win of 0 means the match is still open.
  if (match.win == 0) return button.setVisible(false);
  if (match.id1 == 0 || match.id2 == 0) return setEnabled(&button, false, false);
  // What names the fight is kept here, so that the button replays it whatever the model holds by then.
  onTap(&button, [this, tab = tab_, fname = match.fname, time = match.time] { handleReplayBattle(tab, fname, time); });
}

// The tab comes from the button, not from tab_, which chooseTab moves on while the old bracket is
// still on show. The replay kind thus fits the match that the button was drawn for.
void TourServerRaceLayer::handleReplayBattle(int tab, const std::string& fname, int time) {
  Middle::setFlurryEvent("tour_server_replay_battle");
  tourServer::rememberTab(tab);
  askForFight(*this, SceneId::TourServerRace);
  BattleRequests::sendBattleGetVedio(tabOf(tab).replayKind, fname, time);
}

void TourServerRaceLayer::handleTeamInfo(int place) {
  const RacePersonalData* entrant = findAt(bracket_->entrants(), place);
  // A place that nobody holds opens no panel.
  if (!entrant || entrant->id == 0) return;
  Node& plate = *node(fmt::format("bg_info{}", place));
  if (tab_ == serversTab) {
    auto panel = createScreen<TourServerTeamLayer>();
    // The servers' panel gets only the id and looks the players up in the model; the teams' panel
    // gets the entrant, which carries its members.
    panel->initLayer(*this, plate, entrant->id, place);
    addChild(std::move(panel));
    return;
  }
  auto panel = createScreen<TourTeamLayer>();
  panel->initLayer(*this, plate, place, *entrant);
  addChild(std::move(panel));
}

// Only sends the request for the chosen tab; the list opens in event_refreshMyRace. The tab is
// remembered first.
void TourServerRaceLayer::handleMyRace() {
  tourServer::rememberTab(tab_);
  if (tab_ == serversTab) return TourRequests::sendTourGetServerMatch();
  TeamTourRequests::sendServerTeamTourGetMyMatch();
}

// The list shows what the last answer says, in place of what an answer before it said.
void TourServerRaceLayer::event_refreshMyRace() { openPopupOnAnew(*this, LayerId::TourMyRace, PopupOpenStyle::Pop, 2); }

void TourServerRaceLayer::handleRaceRule() {
  openPopupOn(*this, LayerId::TourServerRaceRule, PopupOpenStyle::Pop, tab_);
}

void TourServerRaceLayer::handleExchange() {
  Middle::setFlurryEvent("click_exchange_shop");
  openPopupOver(*this, LayerId::ExchangeShop, PopupOpenStyle::Plain, ExchangeTab::Reputation);
}

// Only the shown tab counts: with the servers' tournament running and the teams' over, closing
// leads home from tab 1 but to the star from tab 2.
void TourServerRaceLayer::handleClose() {
  if (isCurSeason()) return openScene(SceneId::Home);
  openPopupInsteadOf(*this, LayerId::TourServerMain, PopupOpenStyle::Plain, tab_);
}
