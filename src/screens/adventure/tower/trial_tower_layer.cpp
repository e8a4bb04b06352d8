/*
 * Runs the trial tower screen as two linked halves: three panels that slide over one another
 * (entry, run, report) and a tower view that climbs behind them. Taps send requests, and the
 * server's answers come back as events that set curFloor_, swap panels and start a climb. The end
 * of a climb comes back through onArrival, or through initTowerFloor after a long jump, and
 * decides between asking for a fight, adding the next report row and giving touches back. The
 * flags fightAfterMove_, isFastFight and touchLocked_ carry that decision from the start of a
 * climb to its end, so they must be set in step with it.
 */
#include "screens/adventure/tower/trial_tower_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/vip.h"
#include "client/session/session.h"
#include "client/tower/tower.h"
#include "client/tower/tower_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/idle_hooks.h"
#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/resources.h"
#include "core/screen.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/color_layer.h"
#include "screens/adventure/head_bar.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/text/color_words.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"
#include "widgets/role_head_layer.h"

namespace {

constexpr std::string_view words = "trialtowerWord.plist";
// The report shows at most this many rows, the latest ones; older rows drop out as the climb goes
// on.
constexpr int reportedRows = 7;
constexpr float reportSpacer = 40, slideSeconds = 0.5f, jumpDelay = 0.4f;
constexpr int walkedFloors = 10;
constexpr int checkTag = 2;  ///< the button of a lost floor's row
constexpr std::string_view backgroundPicture = "pata/p-di.png";
constexpr Color numberColor{255, 185, 0}, ruleColor{150, 89, 5};
// The run panel's buttons are enabled and silenced as a group through this list, but each gets its
// handler by name in enterRecordTowerFloor, so a new button needs both.
constexpr std::array runButtons{"btn_next_floor", "btn_fast_fight", "btn_reward_leave", "btn_leave"};

// Entries count from 0 in the code and from 1 in the layout: entry 0 of "btn_enter" is the node
// "btn_enter1".
std::string entryNode(std::string_view stem, int entry) { return fmt::format("{}{}", stem, entry + 1); }

const TowerInfo& tower() { return client().tower; }

}  // namespace

void TrialTowerLayer::preload(PreloadList& list) {
  list.addImages({std::string(backgroundPicture), std::string(piece::countDigitsPicture)});
  RoleHeadLayer::preload(list);
  TowerView::preload(list);
}

bool TrialTowerLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::TrialTower))) return false;
  // The floor limit must be known before initTowerFloor, which compares the hero's floor with it
  // to choose the enabled buttons.
  readConfig();
  const Size screen = Utility::getScreenSize();
  // The picture is stretched to the screen's width; the check keeps a picture without width from
  // dividing by zero.
  Sprite* background = piece::put(*this, piece::image(backgroundPicture), anchor::centre, toLocal(screen.centre()), -2);
  if (background->width() > 0) background->setScaleX(screen.width / background->width());
  if (RoleHeadLayer* bar = addHeadBar(*this, "TrialTowerScene")) bar->setMerIsVisible(false);

  onTap("btn_close", &TrialTowerLayer::handleClose);
  onTap("btn_add_times", &TrialTowerLayer::handleBuyTimes);
  setVisible("btn_add_times",
             Utility::getVipTimes(VipAllowance::towerPurchases) != 0 && client().session.chargeEnabled);
  // The entry buttons get their handlers only here, unlike the run panel's, which are set anew
  // each time that panel arrives. The lambda keeps the entry and not the floor, since enterFloor_
  // is filled later and read at the tap.
  for (int entry = 0; entry < std::ssize(enterFloor_); ++entry) {
    onTap(entryNode("btn_enter", entry), [this, entry] { handleEnter(entry); });
  }
  // Off the window's right edge, however wide the panel is.
  const Node* panel = node("layer_enter");
  // Taken before any slide has moved the panel. All three panels share this resting place and the
  // one outside.
  panelIn_ = panel->position();
  panelOut_ = {panel->parent()->toLocal(Point{screen.width, 0}).x + panel->width(), panelIn_.y};

  initTowerFloor();
  event_refresh_info();
  listen(event::refreshTowerInfo, &TrialTowerLayer::event_refresh_info);
  listen(event::finishTowerFight, &TrialTowerLayer::event_reward_leave);
  listen(event::enterTowerFight, &TrialTowerLayer::event_enter_towerfight);
  listen(event::autoTowerFight, &TrialTowerLayer::event_refresh_fastfight_info);
  listen(event::levelUp, [this] { Utility::showLevelUp(this); });
  listen(event::equChangeSuccceed, [this] { view_.changeRoleAct(TowerView::Form::Wait); });
  Utility::checkTeach(*this);
  return true;
}

/// The tower's own list is the one that the battle reads too; a floor past it brings nothing.
void TrialTowerLayer::readConfig() {
  maxFloor_ = g_tower_iMaxFloor;
  // The clamp keeps the copy inside the list: a limit of 50 with 40 entries copies 40, and a
  // negative limit copies none.
  floorExp_.assign(g_tower_vExps.begin(),
                   g_tower_vExps.begin() + std::clamp<std::ptrdiff_t>(maxFloor_, 0, std::ssize(g_tower_vExps)));
}

int TrialTowerLayer::towerFloor() { return tower().floor; }

void TrialTowerLayer::handleClose() { openScene(SceneId::Home); }

void TrialTowerLayer::handleBuyTimes() { Utility::buyTowerTimes(); }

/// No touch starts another move while the hero climbs, except in the report, whose confirmation must stay open.
TouchReach TrialTowerLayer::reachOf(const Touch& touch) const {
  return touchLocked_ ? TouchReach{} : UILayer::reachOf(touch);
}

void TrialTowerLayer::onTouchBegan(const Touch& touch) {
  if (!touchLocked_) UILayer::onTouchBegan(touch);
}

// The panels

void TrialTowerLayer::initTowerFloor() {
  // Floors count from 1 in the tower's state and from 0 here, so floor 4 is index 3, and floor 0,
  // no run yet, gives -1 and the entry panel. This also runs at the end of a long jump, where it
  // is what releases the touches, as onArrival is not called then.
  curFloor_ = safeSubtract(towerFloor(), 1);
  view_.build(curFloor_);
  touchLocked_ = false;
  curFloor_ == -1 ? enterFirstTowerFloor() : enterRecordTowerFloor();
}

void TrialTowerLayer::enterFirstTowerFloor() {
  setVisible("layer_enter", true);
  setVisible("layer_content", false);
  setVisible("layer_fastfight_info", false);
  const int record = tower().record;
  // The three starts are the first floor, half the record rounded down, and the record. A record
  // of 9 gives 1, 4 and 9; a record of 1 gives 1, 0 and 1, and the 0 disables the middle button
  // below.
  enterFloor_ = {1, record / 2, record};
  for (int entry = 0; entry < std::ssize(enterFloor_); ++entry) {
    const int floor = enterFloor_[entry];
    // The first entry has a fixed price. The others show 0 up to floor 1; above it the middle one
    // rises in steps from the first floor's price, and the record costs a base price for each
    // floor below it, so floor 9 costs eight times the base.
    const int price = entry == 0   ? g_tower_iPriceFloor1
                      : floor <= 1 ? 0
                      : entry == 1 ? steppedValue(g_tower_iPriceFloor1, g_tower_iPriceFloorAdd, floor - 1)
                                   : safeMultiply(floor - 1, g_tower_iPriceBase);
    setText(entryNode("lab_enter", entry), price);
    Node* spot = node(entryNode("layer_enter", entry));
    spot->removeAllChildren();
    // The sign shows the floors already below the start, one less than the floor itself: 0, 3 and
    // 8 for a record of 9.
    piece::put(*spot, piece::countDigits(std::to_string(entry == 0 ? 0 : std::max(floor - 1, 0))), anchor::centre,
               spot->size().centre());
    setEnabledTinted(entryNode("btn_enter", entry), floor != 0);
  }
}

void TrialTowerLayer::enterRecordTowerFloor() {
  setVisible("layer_enter", false);
  setVisible("layer_content", true);
  setVisible("layer_fastfight_info", false);
  onTap("btn_next_floor", &TrialTowerLayer::handleNextFloor);
  onTap("btn_fast_fight", &TrialTowerLayer::handleFastFight);
  onTap("btn_reward_leave", &TrialTowerLayer::handleRewardLeave);
  onTap("btn_leave", &TrialTowerLayer::handleClose);
  // All are enabled first, because an earlier visit to this panel may have left some disabled.
  for (const char* button : runButtons) setEnabledTinted(button, true);
  // The index equals the limit once the last floor is passed: with 100 floors that is floor 101,
  // index 100.
  if (curFloor_ >= maxFloor_) {
    // At the top only the reward is left.
    for (const char* button : {"btn_next_floor", "btn_fast_fight", "btn_leave"}) setEnabledTinted(button, false);
  } else if (curFloor_ == 0) {
    // On the first floor no floor has been passed yet, so there is no experience to leave with.
    setEnabledTinted("btn_reward_leave", false);
  }
  refreshExpInfo();
}

// A panel on its way out takes no taps.

void TrialTowerLayer::exitFirstTowerFloor() {
  for (int entry = 0; entry < std::ssize(enterFloor_); ++entry) onTap(entryNode("btn_enter", entry), {}, {});
}

void TrialTowerLayer::exitRecordTowerFloor() {
  for (const char* button : runButtons) onTap(button, {}, {});
}

void TrialTowerLayer::enterFastFight() { onTap("btn_fastfight_confirm", &TrialTowerLayer::handleFastFightConfirm); }

void TrialTowerLayer::exitFastFight() { onTap("btn_fastfight_confirm", {}, {}); }

void TrialTowerLayer::exchangeUI(Slide slide) {
  constexpr std::string_view entry = "layer_enter", run = "layer_content", report = "layer_fastfight_info";
  // Indexed by the value of Slide, so the rows must keep the order of that enum: leaving panel
  // first, arriving panel second.
  constexpr std::array<std::array<std::string_view, 2>, 3> slides{{{entry, run}, {run, report}, {report, run}}};
  const auto [leaving, arriving] = slides[static_cast<int>(slide)];
  // Every panel is made visible and all but the leaving one are put outside, so the arriving one
  // starts its slide from there even if it was hidden at its resting place.
  for (const std::string_view panel : {entry, run, report}) {
    setVisible(panel, true);
    if (panel != leaving) node(panel)->setPosition(panelOut_);
  }
  switch (slide) {
    case Slide::EntryToRun: exitFirstTowerFloor(); break;
    case Slide::RunToReport: exitRecordTowerFloor(); break;
    case Slide::ReportToRun: exitFastFight(); break;
  }
  node(leaving)->runAction(act::sequence(act::moveTo(slideSeconds, panelOut_), act::hide()));
  // The arriving panel gets its handlers only when its slide has ended, so a tap on it before then
  // starts nothing. The captured names view string literals and outlive the action.
  node(arriving)->runAction(act::sequence(act::moveTo(slideSeconds, panelIn_), act::call([this, arriving, run] {
                                            arriving == run ? enterRecordTowerFloor() : enterFastFight();
                                          })));
}

// Starting a run

void TrialTowerLayer::handleEnter(int entry) {
  if (!isCheckTimes()) return;
  Middle::setFlurryEvent("tower_enter_floor", "type", entry);
  TowerRequests::sendTowerSelectFloor(enterFloor_[entry]);
}

// With no attempts left this offers the purchase and returns false, so the caller drops the tap;
// the player has to choose the entry again after buying.
bool TrialTowerLayer::isCheckTimes() {
  if (tower().fcount > 0) return true;
  Utility::buyTowerTimes();
  return false;
}

void TrialTowerLayer::event_enter_towerfight() {
  curFloor_ = safeSubtract(towerFloor(), 1);
  view_.setRoleSide(1);
  exchangeUI(Slide::EntryToRun);
  // Reaching the starting floor must not ask for a fight by itself; the player starts that with
  // the next floor button.
  fightAfterMove_ = false;
  touchLocked_ = true;
  if (curFloor_ <= walkedFloors) {
    view_.changeRoleAct(TowerView::Form::Run);
    // The hero starts at index -1, so the number of floors to climb equals the floor number: four
    // climbs bring him to floor 4, index 3.
    view_.climb(towerFloor());
  } else {
    view_.setRoleSide(2);
    view_.changeRoleAct(TowerView::Form::Jump);
    view_.climb(towerFloor(), jumpDelay);
  }
}

// Climbing and fighting

void TrialTowerLayer::handleNextFloor() {
  fightAfterMove_ = true;
  // During a report the touches stay open, so that it can be confirmed while the hero is still
  // climbing.
  touchLocked_ = !isFastFight;
  view_.changeRoleAct(TowerView::Form::Run);
  view_.climb(1);
}

void TrialTowerLayer::onArrival() {
  // A report's climbs come here with fightAfterMove_ already cleared by fastFight, so they skip
  // the request and go on to the next row.
  if (fightAfterMove_) {
    askForFight(*this, SceneId::TrialTower);
    TowerRequests::sendTowerFight();
  }
  if (isFastFight) return fastFight();
  touchLocked_ = false;
}

void TrialTowerLayer::enter_enter_battle() {
  Middle::setFlurryEvent("tower_replay_battle", "floor", towerFloor());
  playHeldFight(SceneId::TrialTower);
}

// The automatic fight

void TrialTowerLayer::handleFastFight() {
  if (tower().towerFastFightFlag) return TowerRequests::sendTowerAutoFight();
  Utility::confirmPrice("tower_autofight", Callback::unowned(TowerRequests::sendTowerAutoFight),
                        g_tower_iPriceAutoFight);
}

void TrialTowerLayer::event_refresh_fastfight_info(bool won) {
  lastAutoWin_ = won;
  exchangeUI(Slide::RunToReport);
  // The list is made on the first report and reused after that. It has to exist before fastFight,
  // which fills it at once.
  if (!reportList_) reportList_ = addListOver<ScrollLayer>(node("layer_fastfight_listinfo"));
  reportList_->removeAllSubNode(true);
  curFloor_ = safeSubtract(towerFloor(), 1);
  // The report starts at this floor and counts up to the tower's present floor. With 3 here and
  // floor 5 reached, fastFight adds rows for 3, 4 and 5, one for each arrival.
  curFloorInFastFight_ = tower().towerAutoFightResult;
  reportRows_ = 0;
  isFastFight = true;
  fastFight();
}

/// The report climbs past the floors that the server fought, one row a floor, and never asks for a fight itself.
void TrialTowerLayer::fastFight() {
  const int reached = curFloorInFastFight_;
  if (reached > maxFloor_) return;
  if (reached < towerFloor()) {
    handleNextFloor();
  } else {
    // The last row. Clearing the flag before handleNextFloor makes this final climb lock the
    // touches, and makes onArrival end the chain and unlock them.
    isFastFight = false;
    if (lastAutoWin_ && reached < maxFloor_) {
      handleNextFloor();
    } else {
      touchLocked_ = false;
    }
  }
  ++curFloorInFastFight_;
  // handleNextFloor has just set this to true; it is cleared again because the server has already
  // decided these fights.
  fightAfterMove_ = false;
  ++reportRows_;
  showReport();
}

void TrialTowerLayer::showReport() {
  reportList_->removeAllSubNode(false);
  reportList_->addSubNode(make<Node>())->setSize({reportList_->width(), reportSpacer});
  const int rows = std::min(reportRows_, reportedRows);
  // Runs from the oldest row to the newest. The counter is already one past the newest floor, so
  // with 6 in it and three rows the floors are 3, 4 and 5.
  for (int row = rows; row >= 1; --row) {
    const bool newest = row == 1;
    const int floor = safeSubtract(curFloorInFastFight_, row);
    // Only the newest row can be a defeat, and only once the report has reached its last floor, so
    // just that row gets a check button.
    Node* added = reportList_->addSubNode(createBattleInfo(floor, !newest || isFastFight || lastAutoWin_));
    if (Node* check = added->childByTag(checkTag)) {
      reportList_->addTouchCallFunc(check, [this, floor] { handleCheckFastFight(floor); });
    }
  }
}

Owned<Node> TrialTowerLayer::createBattleInfo(int floor, bool won) {
  auto row = make<UILayer>();
  // The list hangs each row from its place by the row's anchor, below the one before.
  row->ignoreAnchorForPosition(false);
  auto picture = piece::image(won ? "jingjichang/win.png" : "jingjichang/lost.png");
  const float width = reportList_->width(), height = picture->height() + 5;
  row->setSize({width, height});
  const Sprite* icon = piece::put(*row, std::move(picture), anchor::left, {0, height / 2});
  std::string text = "#ffffff" + word(words, "3", floor);
  if (won)
    text += "   " + word("publicWord.plist", "exp") + fmt::format("#ffae02+{}", getFloorExp(safeSubtract(floor, 1)));
  row->addChild(Utility::createDiffColorWord(text, font::plain, 14, anchor::left))
      ->setPosition(icon->width() + 1, height / 2);
  if (!won) {
    auto check = piece::image("atlas/button-shaodang.png");
    piece::put(*check, piece::text(word("btnWord.plist", "btn_check"), 16, engine::color::black), anchor::centre,
               check->size().centre());
    check->setScale(0.9f);
    // The tag is how showReport finds the button to attach its handler; a won row has no child
    // with it.
    piece::put(*row, std::move(check), anchor::right, {width, height / 2}, 0)->setTag(checkTag);
  }
  // A dotted rule under the row.
  for (int dash = 0; dash < static_cast<int>(width / 5); ++dash) {
    row->addChild(ColorLayer::create({ruleColor.r, ruleColor.g, ruleColor.b, 255}, {5, 1}))
        ->setPosition(static_cast<float>(dash) * 7, 0);
  }
  return row;
}

void TrialTowerLayer::handleCheckFastFight(int /*floor*/) {
  noteFightFloor();
  enter_enter_battle();
}

void TrialTowerLayer::handleFastFightConfirm() {
  // Confirming may come in the middle of a climb. With the flag down, the next arrival adds no row
  // and only unlocks the touches.
  isFastFight = false;
  // The floor that the hero stands on keeps the number that it had as he climbed onto it.
  view_.resetFloorNum(safeSubtract(towerFloor(), 1));
  exchangeUI(Slide::ReportToRun);
}

// Rewards

void TrialTowerLayer::handleRewardLeave() {
  // The prompt names the floors passed and their experience, but the amount shown at the end is
  // the one that comes with the server's event.
  Utility::confirmPrice("reward_leave", Callback::unowned(TowerRequests::sendTowerGetReward),
                        safeSubtract(towerFloor(), 1), getCurAllExp());
}

void TrialTowerLayer::event_reward_leave(int experience) {
  Utility::showNotifyCallFun(fmt::format("{}{}.", word(words, "11"), experience), NotificationType::Warning,
                             {*this, &TrialTowerLayer::handleClose});
}

int TrialTowerLayer::getFloorExp(int index) const { return index < maxFloor_ ? valueAt(floorExp_, index, 0) : 0; }

int TrialTowerLayer::getCurAllExp() const {
  // The floor being stood on is not yet passed: floor 4 adds up entries 0 to 2. Before a run the
  // subtraction gives -1, which the clamp turns into an empty sum.
  const int passed = std::clamp(safeSubtract(towerFloor(), 1), 0, std::min<int>(maxFloor_, std::ssize(floorExp_)));
  return std::accumulate(floorExp_.begin(), floorExp_.begin() + passed, 0);
}

void TrialTowerLayer::showNumber(std::string_view label, std::string_view text) {
  Utility::refreshNodeWithString(node(label), text, 5, numberColor, 20);
}

void TrialTowerLayer::event_refresh_info() {
  showNumber("lab_times", std::to_string(tower().fcount));
  refreshExpInfo();
}

void TrialTowerLayer::refreshExpInfo() {
  // On floor 4 this shows entry 3, the floor still to be won, while the total below stops at entry
  // 2. Past the last floor a text takes the number's place.
  showNumber("lab_next_exp",
             curFloor_ == maxFloor_ ? word(words, "12") : std::to_string(getFloorExp(safeSubtract(towerFloor(), 1))));
  showNumber("lab_all_exp", std::to_string(getCurAllExp()));
}
