/*
 * Shows the tournament's entry panel and, over it, the comparison of the signed-up fighters with
 * the current ones. Both draw from the client's tour model: a button sends a request through
 * `tourKind()`, and the event that follows redraws the panel or opens a list. The two panels
 * listen to the same sign-up event, so a flag on the entry panel tells its own request from one
 * sent by the comparison. Switching the tournament kind changes the model's type, which the texts,
 * level limit, winner places and requests all depend on.
 */
#include "screens/competition/tour/tour_enter_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/battle/battle_hero.h"
#include "client/client.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "client/tour/tour.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/growth.h"
#include "core/config/tour.h"
#include "core/constants/events/competition.h"
#include "core/constants/player_vars.h"
#include "core/constants/resources.h"
#include "core/item_ids.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "screens/competition/tour/tour_kind.h"
#include "screens/competition/tour/tour_rules.h"
#include "screens/home/details/role_info_layers.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figures.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

namespace {

// Also the number of heroes in a team, and so of rows on each half of the sign-up panel.
constexpr int winnerPlaces = 3;
// `showRules` finds the list it made before by this tag.
constexpr int ruleTag = 100;
constexpr float ruleInset = 10;
constexpr Color levelInk{255, 234, 187};
constexpr float teamFigureScale = 0.6f;
/// Data of a current hero's row, above those of the signed ones.
constexpr int currentHeroes = 100;

const UserTourInfo& info() { return client().tour.userTourInfo; }

std::string at(std::string_view stem, int index) { return fmt::format("{}{}", stem, index); }

// Each kind has its own limit; `handleApply` uses this number both for the test and in the
// warning.
int requiredLevel() { return client().tour.tourType == teamTour ? g_team_iReqLevel : g_tour_iReqLevel; }

/// The side that the result names; none while the match is undecided.
std::optional<bool> firstSideWon(const TourBattle& match) {
  // The test against 0 comes first, since otherwise a side whose id is 0 would win an undecided
  // match. A result that names neither side also gives none.
  if (match.win != 0 && match.win == match.id1) return true;
  if (match.win != 0 && match.win == match.id2) return false;
  return std::nullopt;
}

// Empties the holder first, so it can be called again for the same place without stacking figures.
void putWaitingFigure(Node& holder, int coat) {
  holder.removeAllChildren();
  Owned<ActionSprite> figure = Utility::getWaitActSpriteWithCoat(1, coat, true, false);
  figure->playAni(PlayMode::Loop, 1, true);
  Utility::addChildInCenterPos(&holder, std::move(figure));
}

}  // namespace

// The entry

bool TourEnterLayer::init() {
  // The tabs are added before one of them is marked as selected. The panel is then drawn at once
  // from what the model holds, and again whenever `refreshTourInfo` brings newer data.
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TourEnter))) return false;
  addKindTabs(*this, client().systemBuff.teamtour, personalTour, teamTour, [this](int kind) { handleSelcet(kind); });
  selectedInTouchGroup(client().tour.tourType == teamTour ? "btn_team" : "btn_person");
  setType();
  event_refreshInfo();

  onTap("btn_close", &TourEnterLayer::handleClose);
  onTap("btn_apply", &TourEnterLayer::handleApply);
  onTap("btn_myrace", &TourEnterLayer::handleMyRace);
  onTap("btn_prerace", &TourEnterLayer::handlePreRace);
  onTap("btn_mybet", &TourEnterLayer::handleMyBet);
  onTap("btn_exchange", &TourEnterLayer::handleExchange);
  setVisible("btn_share", Utility::isShowShareButton());
  onTap("btn_share", &TourEnterLayer::handleShare);

  listen(event::refreshTourMyBet, &TourEnterLayer::event_refreshMyBet);
  listen(event::refreshTourMyRace, &TourEnterLayer::event_refreshMyRace);
  listen(event::refreshTourEnter, &TourEnterLayer::event_refresh);
  listen(event::refreshTourInfo, &TourEnterLayer::event_refreshInfo);
  Utility::checkTeach(*this);
  return true;
}

// The first winner place serves both kinds; the second and third are for a team's other members.
void TourEnterLayer::setType() {
  const bool team = client().tour.tourType == teamTour;
  setVisible("layer_role1", team);
  setVisible("layer_role2", team);
}

// Redraws all that depends on the season and the sign-up. The apply button doubles as the way to
// the signed fighters, so its label follows `issign`, while `cansign` alone decides whether it can
// be pressed.
void TourEnterLayer::event_refreshInfo() {
  showRules();
  setEnabled("btn_apply", info().cansign);
  setText("lab_apply", word("btnWord.plist", info().issign ? "btn_check_atts" : "btn_tour_apply"));
  // The bracket, matches and bets belong to a season already played, so in season 1 the three
  // buttons are disabled.
  const bool past = info().season >= 2;
  for (const char* button : {"btn_prerace", "btn_myrace", "btn_mybet"}) setEnabled(button, past);
  Utility::createRaceNum(node("layer_cur_race"), info().season);
  showChampion();
}

/// On a list of its own, which replaces the last one.
void TourEnterLayer::showRules() {
  Node* place = node("layer_rule");
  Node* parent = place->parent();
  // The list hangs from the parent of `layer_rule` and not from the node itself, so it has to be
  // removed there by its tag; otherwise every refresh would lay another list over the last.
  parent->removeChildByTag(ruleTag);
  auto* list = addListOver(place, {.parent = parent});
  list->setTag(ruleTag);
  list->addSubNode(Utility::createWord(tourRuleText(client().tour.tourType), {place->width() - ruleInset, 0},
                                       engine::TextAlign::left, font::plain, piece::textSize, engine::color::white));
}

void TourEnterLayer::clearChampion() {
  for (int place = 0; place < winnerPlaces; ++place) {
    node(at("layer_winner_role", place))->removeAllChildren();
    setText(at("lab_winner_name", place), "");
  }
}

/// The champion of the last season, when its final named one.
void TourEnterLayer::showChampion() {
  // Clearing comes first because several paths below return early, and a champion of the other
  // kind would otherwise stay on the panel.
  clearChampion();
  // The final is a single match, the first entry of its stage. It is null in season 1 or when the
  // stage is empty, and both cases end with the title hidden.
  const TourBattle* final = info().season >= 2 ? findAt(client().tour.userTourStages.final, 0) : nullptr;
  const std::optional<bool> firstWon = final ? firstSideWon(*final) : std::nullopt;
  setVisible("sprite_title_winner", firstWon.has_value());
  if (!firstWon) return;
  if (client().tour.tourType != teamTour) {
    setText("lab_winner_name0", *firstWon ? final->name1 : final->name2);
    putWaitingFigure(*node("layer_winner_role0"), *firstWon ? final->icon1 : final->icon2);
    return;
  }
  const std::vector<int>& icons = *firstWon ? final->icons1 : final->icons2;
  const std::vector<std::string>& names = *firstWon ? final->names1 : final->names2;
  // Takes the shortest of the three counts, so that neither list is read past its end: three names
  // with two icons draw two members.
  const int members = std::min({winnerPlaces, static_cast<int>(icons.size()), static_cast<int>(names.size())});
  for (int member = 0; member < members; ++member) {
    // An icon below 1 marks an empty place. It is skipped without moving the others up, so member
    // 2 keeps the third place even if member 1 is missing.
    if (icons[member] < 1) continue;
    setText(at("lab_winner_name", member), names[member]);
    putWaitingFigure(*node(at("layer_winner_role", member)), icons[member]);
  }
}

// The level is checked before anything else, so a player below the limit gets the warning whether
// signed up or not.
void TourEnterLayer::handleApply() {
  if (client().getMyIntVar(var::level) < requiredLevel()) {
    return Utility::showWarning(word("warningWord.plist", "tour_lv_limit", requiredLevel()));
  }
  if (info().issign) {
    // The panel opened here sends sign-ups too, and their answer reaches `event_refresh` as well.
    // With the flag down, this panel stays quiet and leaves the message to the other.
    askedHere_ = false;
    return openPopupOn(*this, LayerId::TourSignInfo, PopupOpenStyle::Pop);
  }
  askedHere_ = true;
  tourKind().sign();
}

// A sign-up was answered; only the one sent from here says so.
void TourEnterLayer::event_refresh() {
  // The button follows the model after any answer; only the message depends on `askedHere_`.
  setEnabled("btn_apply", info().cansign);
  if (info().issign) {
    setText("lab_apply", word("btnWord.plist", "btn_check_atts"));
    if (askedHere_) Utility::showWarning(word("confirmWord.plist", "tour_0"));
  }
  // Cleared even when the sign-up did not succeed, so that a later answer to another panel's
  // request is not announced here.
  askedHere_ = false;
}

// Choosing the present kind again asks for nothing. For another kind, the request names its type
// outright, as the model still holds the old one until `chooseTour`; `setType` comes last because
// it reads the model.
void TourEnterLayer::handleSelcet(int type) {
  if (type != client().tour.tourType) {
    askForTour(type);
    chooseTour(type);
    fire(event::tourSelectType, type);
  }
  setType();
}

void TourEnterLayer::handlePreRace() { openPopupInsteadOf(*this, LayerId::TourMain); }

// Only asks; the list opens from `event_refreshMyRace` when the answer has come. `handleMyBet`
// works the same way with `event_refreshMyBet`.
void TourEnterLayer::handleMyRace() { tourKind().getMyMatch(); }

// The lists show what the last answer says, in place of what an answer before it said.
void TourEnterLayer::event_refreshMyRace() { openPopupOnAnew(*this, LayerId::TourMyRace, PopupOpenStyle::Pop, 1); }

void TourEnterLayer::handleMyBet() { tourKind().getMyBet(); }

void TourEnterLayer::event_refreshMyBet() { openPopupOnAnew(*this, LayerId::TourMyBet, PopupOpenStyle::Pop); }

void TourEnterLayer::handleExchange() {
  Middle::setFlurryEvent("click_exchange_shop");
  // The shop opens at the tab that belongs to the kind, Reputation for the personal tournament and
  // Warrior for the team's.
  openPopupOver(*this, LayerId::ExchangeShop, PopupOpenStyle::Plain, tourKind().exchangeTab);
}

void TourEnterLayer::handleShare() { Middle::screenShot(word("shareWord.plist", "share_tour")); }

void TourEnterLayer::handleClose() { openScene(SceneId::Home); }

// The sign-up as the server holds it

bool TourSignInfoLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TourSignInfo))) return false;
  // The personal tournament gets two full panels built here, whereas the team's rows are already
  // in the layout. The panels stay empty until `event_refreshSignInfo` fills them.
  if (client().tour.tourType != teamTour) {
    const auto place = [this](const char* side) -> RoleInfo3Layer* {
      Node* holder = node(side);
      Owned<RoleInfo3Layer> panel = createScreen<RoleInfo3Layer>();
      // A panel that could not be created leaves a null pointer, which `event_refreshSignInfo`
      // tests before use.
      if (!panel) return nullptr;
      // A screen hangs from its upper left corner.
      panel->setPosition(Utility::getNodePositionByAnchorPoint(holder, anchor::topLeft));
      return holder->addChild(std::move(panel));
    };
    signedPanel_ = place("layer_left_atts");
    currentPanel_ = place("layer_right_atts");
  }
  onTap("btn_close", &UILayer::handleClose);
  onTap("btn_update", &TourSignInfoLayer::handleUpdate);
  // A row without a hero opens nothing.
  for (int row = 1; row <= winnerPlaces && client().tour.tourType == teamTour; ++row) {
    // The hero is passed as one number: row 2 gives 1 on the left and 101 on the right, which
    // `handleRoleInfo` takes apart again.
    onTap(fmt::format("bg{}_L", row), [this, row] { handleRoleInfo(row - 1); });
    onTap(fmt::format("bg{}_R", row), [this, row] { handleRoleInfo(row - 1 + currentHeroes); });
  }
  listen(event::refreshTourEnter, &TourSignInfoLayer::event_updateSignInfo);
  listen(event::refreshTourCheckAtts, &TourSignInfoLayer::event_refreshSignInfo);
  // Asked for after the listeners are set, so that the answer finds them in place.
  tourKind().getSignInfo();
  Utility::checkTeach(*this);
  return true;
}

// Signing up again is what updates the fighters. The answer arrives in `event_updateSignInfo`,
// which asks for the sign-up anew, and that second answer redraws the panel in
// `event_refreshSignInfo`.
void TourSignInfoLayer::handleUpdate() { tourKind().sign(); }

void TourSignInfoLayer::event_updateSignInfo() {
  Utility::showWarningWithKey("atts_update", 0);
  tourKind().getSignInfo();
}

void TourSignInfoLayer::event_refreshSignInfo() {
  if (client().tour.tourType != teamTour) {
    if (signedPanel_) signedPanel_->initLayer(info().signedHero);
    if (currentPanel_) currentPanel_->initLayerWithMyAtts();
    return;
  }
  // All six places are emptied first, as the new answer may hold fewer heroes than the last and
  // would leave old ones standing.
  for (int row = 1; row <= winnerPlaces; ++row) {
    for (const char* side : {"_L", "_R"}) {
      setText(fmt::format("lab_name{}{}", row, side), "");
      node(fmt::format("icon_bg{}{}", row, side))->removeAllChildren();
      node(fmt::format("icon_lv{}{}", row, side))->removeAllChildren();
    }
  }
  // A longer list is cut to the three rows of the layout, and a shorter one leaves the remaining
  // rows empty.
  const int signedCount = std::min(winnerPlaces, static_cast<int>(info().hero.size()));
  for (int hero = 0; hero < signedCount; ++hero) showTeamRow(hero + 1, "_L", info().hero[hero]);
  const int currentCount = std::min(winnerPlaces, static_cast<int>(info().self.size()));
  for (int hero = 0; hero < currentCount; ++hero) {
    showTeamRow(hero + 1, "_R", info().self[hero]);
  }
}

// Rows count from 1 and `side` is "_L" or "_R", which together make the node names: row 2 on the
// right is `icon_bg2_R`.
void TourSignInfoLayer::showTeamRow(int row, const char* side, const BattleHero& hero) {
  Node* holder = node(fmt::format("icon_bg{}{}", row, side));
  holder->removeAllChildren();
  Owned<ActionSprite> figure =
      Utility::getWaitActSpriteWithCoat(1, Utility::getCoatId(hero.iCoatId), false, hero.iCoatEvoLevel >= 1);
  figure->setScale(teamFigureScale);
  figure->playAni(PlayMode::Loop, 1, true);
  Utility::addChildByAnchorPos(holder, std::move(figure), anchor::bottom);
  Utility::refreshNodeWithString(node(fmt::format("icon_lv{}{}", row, side)), std::to_string(hero.iLevel), 5, levelInk,
                                 piece::textSize);
  setText(fmt::format("lab_name{}{}", row, side), hero.sName);
}

void TourSignInfoLayer::handleRoleInfo(int data) {
  // Numbers from 100 up mean the current heroes: 101 becomes index 1 of `self`. The hero is looked
  // up at the tap, so it comes from the latest answer and not from the one drawn when the button
  // was bound.
  const std::vector<BattleHero>& heroes = data < currentHeroes ? info().hero : info().self;
  const BattleHero* hero = findAt(heroes, data < currentHeroes ? data : data - currentHeroes);
  if (hero) openPopup(LayerId::RoleInfo2, PopupOpenStyle::Pop, *hero);
}
