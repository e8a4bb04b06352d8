/*
 * Shows the manor where the player stands and turns taps into requests, reading all it draws from
 * the client's manorInfo and never writing to it. Replies come back as events, whose listeners
 * draw from that model again. The main redraw is event_manor_getinfo: it follows a fresh answer, a
 * successful exploration after a delay, and a refused move. Two flags remember which kind of
 * request is out, because the general failure event does not say what it refuses. While a search
 * or a move is under way the action buttons are mostly disabled, and the redraw enables them
 * again.
 */
#include "screens/social/manor/manor_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "client/client.h"
#include "client/items/rewards.h"
#include "client/manor/manor.h"
#include "client/manor/manor_requests.h"
#include "client/player/costs.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/growth.h"
#include "core/config/manor_table.h"
#include "core/config/system.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/constants/resources.h"
#include "core/item_ids.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/screen.h"
#include "core/store/flags.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/league/league_return.h"
#include "screens/social/manor/manor_notices.h"
#include "screens/social/manor/manor_sky.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figures.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"
#include "widgets/role_head_layer.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr std::string_view cloud = "ui-tansuo-yun.act", magnifier = "ui-tansuo-fangdajing.act";

// Places run from 0 to 7: place 0 is the marker shown while the player is at no manor, and places
// 1 to 7 stand for the manor types, so places must stay manorTypes + 1.
constexpr int places = 8, manorTypes = 7;
constexpr int attackEnergy = 10;
constexpr float dayNightSeconds = 0.5f;
// Seconds. The first lets the clouds clear before the map is redrawn, the second lets the
// inspiring effect play before the clouds begin.
constexpr float redrawAfterExplore = 2.5f, exploreAfterInspire = 2;
constexpr float figureScale = 0.6f;
constexpr Color numberColor{255, 172, 0}, holdingColor{255, 173, 2};
// The buttons that are disabled together while a request is out; closing, help and the popups are
// not among them.
constexpr std::array actionButtons{"btn_explore", "btn_occupy", "btn_exit", "btn_giveup"};
/// Who holds the manor that the player stands at.
enum Holder { monsters = 1, ownLeague = 2, otherLeague = 3 };

const ManorInfo& manor() { return client().manor.manorInfo; }

// Builds the name of a numbered node: at("layer_type", 3) gives "layer_type3".
std::string at(std::string_view name, int place) { return fmt::format("{}{}", name, place); }

}  // namespace

// Both are defined here because the header only declares ManorSky, and the unique_ptr to it needs
// the whole type to destroy it.
ManorLayer::ManorLayer() = default;
ManorLayer::~ManorLayer() = default;

void ManorLayer::preload(PreloadList& list) {
  for (const std::string_view effect : {cloud, magnifier}) list.addActionFile(effect);
  // init puts this bar on the map, so what it needs is preloaded along with the map's own effects.
  RoleHeadLayer::preload(list);
}

bool ManorLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Manor))) return false;
  RoleHeadLayer* bar = addChild(RoleHeadLayer::layerWithFlag("ManorLayer"));
  bar->setPosition(toLocal(Utility::getScreenSize().at(anchor::topLeft)));
  bar->setMerIsVisible(client().systemBuff.team && Utility::getCurLevel() >= g_team_iReqLevel);
  bar->setTaskVisible(false);

  sky_ = std::make_unique<ManorSky>(*this);
  // The sky must exist before this is set up, since the function that runs every frame uses sky_
  // without a check.
  everyFrame("clouds", [this] { sky_->cloudMove(); });
  sky_->DayNight(DataBase::readIsNight(), dayNightSeconds);

  bindButtons();
  notices_ = addListOver(node("notice_bg"));

  listen(event::manorGetInfo, &ManorLayer::event_manor_getinfo);
  listen(event::manorNotice, &ManorLayer::event_manor_notice);
  listen(event::manorLeague, &ManorLayer::event_manor_league);
  listen(event::manorInspire, &ManorLayer::event_manor_inspire);
  listen(event::manorExploreSucceed, &ManorLayer::event_manor_explore_succeed);
  listen(event::manorExploreFail, &ManorLayer::event_manor_explore_fail);
  // Five refusals share one handler, since each is answered the same way: forget the move and draw
  // the model again.
  for (const auto& refused : {event::manorOccupyFail, event::manorDefendFail, event::manorInspireFail,
                              event::manorExitFail, event::manorGiveUpFail}) {
    listen(refused, &ManorLayer::moveRefused);
  }
  listen(event::fail, &ManorLayer::event_fail);

  // Sent after the listeners are in place, so that the answer finds them.
  ManorRequests::sendManorGetInfo();
  showExploreWait();
  Utility::checkTeach(*this);
  return true;
}

// Connects the buttons and hides or disables what depends on the model, so that nothing is offered
// before event_manor_getinfo has drawn the first answer.
void ManorLayer::bindButtons() {
  onTap("btn_help", &UILayer::handleHelp);
  onTap("btn_close", &ManorLayer::handleClose);
  onTap("btn_getreward", &ManorLayer::handleGetReward);
  onTap("btn_manor_info", &ManorLayer::handleManroInfo);
  onTap("btn_clear_cd", &ManorLayer::handleClearCD);
  onTap("btn_add_times", &ManorLayer::handleAddTimes);
  setVisible("btn_clear_cd", false);
  setVisible("btn_add_times", false);
  onTap("btn_explore", &ManorLayer::handleExplore);
  onTap("btn_occupy", &ManorLayer::handleOccupy);
  onTap("btn_exit", &ManorLayer::handleExit);
  onTap("btn_giveup", &ManorLayer::handleGiveup);
  setVisible("layer_occupy", false);
  // Place 0 is prepared like the others, though showPlace draws only at places 1 to 7.
  for (int place = 0; place < places; ++place) {
    onTap(at("layer_coat", place), &ManorLayer::handleManroUserList);
    setEnabled(at("layer_coat", place), false, false);
    setVisible(at("layer_type", place), false);
  }
}

void ManorLayer::handleClose() { reopenLeagueActivities(*this); }

// The hour at which manors open is handed to the rules as a value, so the text follows what the
// model holds.
void ManorLayer::handleHelp() { openRules(*this, word("leagueWord.plist", "help_manor", client().manor.manorStart)); }

void ManorLayer::handleGetReward() { openPopupOn(*this, LayerId::ManorLeague, PopupOpenStyle::Pop); }
void ManorLayer::handleManroInfo() { openPopupOn(*this, LayerId::ManorAll, PopupOpenStyle::Pop); }
void ManorLayer::handleManroUserList() { openPopupOn(*this, LayerId::ManorUserList, PopupOpenStyle::Pop); }

// Moving about the map

void ManorLayer::handleExplore() {
  if (Utility::getCurLevel() < g_team_iReqLevel) {
    return Utility::showWarning(word("warningWord.plist", "explore_lv_limit", g_team_iReqLevel));
  }
  ManorRequests::sendManorExplore();
  createExplorEffect(1);
  // Tells event_manor_explore_succeed which effect to play, and event_fail that a search is what
  // was refused.
  exploreRequested_ = true;
}

void ManorLayer::handleOccupy() {
  // One button carries three moves, told apart by the same tests that choose its caption in
  // event_manor_getinfo: a manor of the player's league is defended when its cid is 0 and inspired
  // otherwise, and any other manor is attacked.
  if (manor().type == ownLeague) {
    if (manor().cid == 0) return ManorRequests::sendManorDefend();
    ManorRequests::sendManorInspire();
    moveRequested_ = true;
    return setAllTouchNodeIsEnable(false);
  }
  // Short of energy, the player is offered more while today's purchases last.
  if (!Utility::isCanSendCmd(CostType::Energy, attackEnergy)) return;
  // The counterpart is withdrawFight in moveRefused, which takes this back when the attack is
  // turned down.
  askForFight(*this, SceneId::Manor);
  ManorRequests::sendManorOccupy();
  moveRequested_ = true;
  setAllTouchNodeIsEnable(false);
}

void ManorLayer::handleExit() {
  ManorRequests::sendManorExit();
  moveRequested_ = true;
  // Kind 3 covers the map with cloud and disables the action buttons until the next redraw.
  createExplorEffect(3);
}

void ManorLayer::handleGiveup() {
  ManorRequests::sendManorGiveUp();
  moveRequested_ = true;
  createExplorEffect(3);
  // The place is being left, so its defenders can no longer be opened by a tap;
  // event_manor_getinfo enables the places again.
  for (int place = 0; place < places; ++place) setEnabled(at("layer_coat", place), false, false);
}

/// Each minute begun costs the same.
void ManorLayer::handleClearCD() {
  const int left = manor().cdtime.left();
  if (left <= 0) return;
  // With 125 seconds left this is 2 + 1 = 3 times the price of a minute; with 120 it is exactly 2
  // times, as no further minute has begun.
  const int price = safeMultiply(g_sys_iManorClearCDDiamod, left / 60 + (left % 60 > 0 ? 1 : 0));
  Utility::confirmPrice("manor_clearcd", Cost{CostType::Diamonds, price},
                        Callback::unowned(&ManorRequests::sendManorClearCD), price);
}

/// The n-th try bought today costs the n-th price, and every later one the last.
void ManorLayer::handleAddTimes() {
  const std::vector<int>& prices = g_sys_vManorAddExploreDiamond;
  // Tries are sold only when none is left. An empty price list must stop here too, because the
  // clamp below would otherwise get an upper bound of -1, under its lower bound of 0.
  if (manor().num >= 1 || prices.empty()) return;
  // With prices 10, 20 and 50, an addnum of 0 costs 10, 2 costs 50, and 7 is held at the last
  // index and costs 50 as well.
  const int price = prices[std::clamp(manor().addnum, 0, static_cast<int>(prices.size()) - 1)];
  Utility::confirmPrice("manor_add_explore", Cost{CostType::Diamonds, price},
                        Callback::unowned(&ManorRequests::sendManorAddExplore), price);
}

// Drawing

void ManorLayer::setAllTouchNodeIsEnable(bool enabled) {
  for (const char* button : actionButtons) setEnabled(button, enabled, false);
}

// Shows one stage of exploring. Kind 0 is rest, 1 a search under way, 2 the success of a search
// asked for on this map, 3 leaving a manor, and any other value, such as the 4 that
// event_manor_explore_succeed passes, clouds that clear without the magnifier.
void ManorLayer::createExplorEffect(int kind) {
  Node* place = node("explore_effect");
  // Each stage replaces the one before, so the effects of repeated calls do not pile up.
  place->removeAllChildren();
  const auto add = [place](std::string_view file, PlayMode mode) {
    Utility::addChildInCenterPos(place, ActionSprite::spriteWithActionFile(file))->playAni(mode);
  };
  switch (kind) {
    case 0: add(magnifier, PlayMode::Stored); break;
    case 1:
      add(cloud, PlayMode::Stored);
      add(magnifier, PlayMode::Loop);
      break;
    case 2:
      add(cloud, PlayMode::OnceThenHide);
      add(magnifier, PlayMode::Times);
      break;
    case 3: add(cloud, PlayMode::Stored); break;
    default: add(cloud, PlayMode::OnceThenHide); break;
  }
  // The explore button is hidden by kind 1 and comes back only with kind 0; the other kinds leave
  // it as it was.
  if (kind == 0) setVisible("btn_explore", true);
  if (kind == 1) setVisible("btn_explore", false);
  // Every kind but 0 disables the action buttons, so a stage that ends otherwise relies on
  // event_manor_getinfo to enable them.
  setAllTouchNodeIsEnable(kind == 0);
}

void ManorLayer::showExploreWait() {
  auto* wait = node<Label>("lab_explore_time");
  wait->setColor(numberColor);
  // The wait is handed over as a function that reads the model, not as a value, so a later
  // answer's cdtime can be picked up although init calls this only once. The clearing button shows
  // just while time is left.
  ticking::countdown(
      *wait, [] { return manor().cdtime; }, [this](int left) { setVisible("btn_clear_cd", left > 0); });
}

// Draws the whole map from the model. It first undoes everything an earlier drawing or a pending
// move left behind, so it can be called at any time and any number of times.
void ManorLayer::event_manor_getinfo() {
  moveRequested_ = false;
  setAllTouchNodeIsEnable(true);
  setText("lab_explore_times", manor().num);
  node<Label>("lab_explore_times")->setColor(numberColor);
  setVisible("btn_add_times", manor().num < 1);
  for (int place = 0; place < places; ++place) {
    setVisible(at("layer_type", place), false);
    node(at("layer_coat", place))->removeAllChildren();
    // Enabled for every place first; showPlace then disables the one where there is no defender.
    setEnabled(at("layer_coat", place), true, false);
    node(at("layer_flag", place))->removeAllChildren();
  }

  const ManorStatus status = manor().status;
  setVisible("layer_explore", status == ManorStatus::None);
  setVisible("layer_occupy", status != ManorStatus::None);
  // At no manor, the explore layer, the resting magnifier and marker 0 are all there is to draw.
  if (status == ManorStatus::None) {
    createExplorEffect(0);
    setVisible(at("layer_type", 0), true);
    return;
  }
  // A manor just found can be taken or left; in the remaining states the player already holds a
  // post there and can only give it up.
  const bool found = status == ManorStatus::Found;
  setVisible("btn_giveup", !found);
  setVisible("btn_occupy", found);
  setVisible("btn_exit", found);
  // Energy is spent on attacking alone, so its cost is not shown at a manor of the player's own
  // league.
  setVisible("layer_occupy_energy", found && manor().type != ownLeague);
  if (found) {
    const bool own = manor().type == ownLeague;
    setText("lab_occupy", word("btnWord.plist", !own ? "btn_occupy" : manor().cid == 0 ? "btn_defend" : "btn_inspire"));
  }
  showPlace();
}

/// The manor that the player stands at: its marker, its defender and its holder's banner.
void ManorLayer::showPlace() {
  const int place = DataBase::getManorType(manor().manorid);
  // Place 0 belongs to the state without a manor, and a type above 7 has no nodes, so neither is
  // drawn here.
  if (place < 1 || place > manorTypes) return;
  setVisible(at("layer_type", place), true);
  Node* holder = node(at("layer_coat", place));
  if (manor().cid != 0) {
    // The holder's coat comes as its item id.
    const int coat = itemId::coatLookOf(manor().cid);
    ActionSprite* figure = showFigure(holder, CoatFigure{.coatId = coat}, {.at = anchor::bottom, .scale = figureScale});
    if (figure) figure->setAnchor(anchor::bottom);
  } else {
    setEnabled(holder, false, false);
  }
  // Anything that is neither monsters nor another league gets the player's own banner.
  const char* banner = manor().type == monsters      ? "ui-tansuo-guaiwubang.act"
                       : manor().type == otherLeague ? "ui-tansuo-diduibang.act"
                                                     : "ui-tansuo-zijibang.act";
  Node* flag = node(at("layer_flag", place));
  auto sprite = ActionSprite::spriteWithActionFile(banner);
  sprite->setAnchor(anchor::right);
  sprite->setPosition(flag->size().at(anchor::right));
  flag->addChild(std::move(sprite))->playAni(PlayMode::Loop);
}

// Replies

void ManorLayer::event_manor_explore_succeed() {
  // The flag has to be read before it is cleared below: kind 2 follows a search from this map, and
  // kind 4 follows success without one, as after inspiring.
  createExplorEffect(exploreRequested_ ? 2 : 4);
  runAction(act::sequence(act::delay(redrawAfterExplore), act::call([this] { event_manor_getinfo(); })));
  exploreRequested_ = false;
}

void ManorLayer::event_manor_explore_fail() {
  createExplorEffect(0);
  exploreRequested_ = false;
}

void ManorLayer::moveRefused() {
  // Done whichever move was refused, though only an attack asks for a fight here.
  withdrawFight(*this);
  event_manor_getinfo();
}

void ManorLayer::event_fail() {
  // Each handler clears its own flag, so a further failure with nothing out changes nothing.
  if (exploreRequested_) event_manor_explore_fail();
  if (moveRequested_) moveRefused();
}

void ManorLayer::event_manor_inspire() {
  // Nothing was given: the player leaves the manor as after any other inspiring.
  if (manor().value <= 0) return event_manor_explore_succeed();
  Utility::showGetActivityItem({.id = manor().currency, .qty = manor().value});
  const int place = DataBase::getManorType(manor().manorid);
  // A type without a place only loses the strike; the reward above and the words below are shown
  // all the same.
  if (place >= 1 && place <= manorTypes) {
    Node* holder = node(at("layer_coat", place));
    auto strike = ActionSprite::spriteWithActionFile("skill18-att.act");
    strike->setPosition(holder->size().at(anchor::bottom));
    holder->addChild(std::move(strike))->playAni(PlayMode::OnceThenHide);
  }
  Utility::showInfoWithKey("inspire_succeed");
  // The clouds start after 2 seconds and the redraw follows 2.5 later, so the map is drawn anew
  // 4.5 seconds after the answer.
  runAction(act::sequence(act::delay(exploreAfterInspire), act::call([this] { event_manor_explore_succeed(); })));
}

void ManorLayer::event_manor_league() {
  const std::vector<LeagueManor>& held = manor().leagueManors;
  for (int type = 1; type <= manorTypes; ++type) {
    // The model may have no entry for a type of which the league holds none; it then reads as 0.
    const LeagueManor* found = findBy(held, &LeagueManor::type, type);
    // The labels count from 0 and the types from 1: two manors of type 3 put " X 2" in
    // "manor_num_type2".
    const std::string label = at("manor_num_type", type - 1);
    setText(label, fmt::format(" X {}", found ? found->num : 0));
    node<Label>(label)->setColor(holdingColor);
  }
}

/// The oldest news at the top, and the list scrolled to the newest.
void ManorLayer::event_manor_notice() {
  notices_->removeAllSubNode(true);
  const std::vector<ManorNotice>& notices = manor().notices;
  // The model keeps the newest news first, so it is walked backwards to put the newest at the
  // foot.
  for (auto notice = notices.rbegin(); notice != notices.rend(); ++notice) {
    notices_->addSubNode(Utility::createWord(manorNotices::textOf(*notice), {notices_->width(), 0},
                                             engine::TextAlign::left, font::plain, piece::textSize, holdingColor));
  }
  // The newest whole at the foot, and no line cut in half at the top.
  notices_->endOnWholeRows();
  notices_->resetScrollLayerPos(ScrollEnd::End);
}
