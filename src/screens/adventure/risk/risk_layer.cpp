/*
 * Runs the risk scene: a drifting sky, the player's run and robbery countdowns, the boost that
 * several buyers can share, and the other runners scattered over the field. init prepares the
 * clouds, bar and grid before it listens for events, draws once from the client's data and then
 * sends the enter request. From there events drive the redraws, and taps lead to pop-ups,
 * confirmations or requests. A few flags tie the parts together: runShown_ and robberyShown_ hold
 * what the countdowns last showed, boostOpensQueue_ decides what the boost button does, and
 * runnersWaiting_ keeps a single placing of runners pending.
 */
#include "screens/adventure/risk/risk_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/vip.h"
#include "client/risk/risk.h"
#include "client/risk/risk_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/idle_hooks.h"
#include "core/checked.h"
#include "core/config/risk.h"
#include "core/constants/events/adventure.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "core/store/flags.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/action/sprite_actions.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/progress.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/figures.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "ui/screen/staged_build.h"
#include "widgets/badges.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr std::string_view riskWords = "riskWord.plist";
constexpr Color white{255, 255, 255};
constexpr int counterFontSize = 20;
constexpr float counterGap = 8;
constexpr int finishCard = 10034;
/// A boost of several buyers gives this where the server has no bonus for their number.
constexpr int plainBoostPercent = 20;
/// The field is this wide in the layout; clouds that drifted this far go round again.
constexpr float fieldWidth = 1136;
/// Points a second of each row of clouds.
constexpr std::array<float, 3> fCloudSpeed{10, 16, 20};
// The least distance between neighbouring grid points, which makeGrid widens for larger windows.
constexpr int gridStep = 50;

const RiskInfo& run() { return client().risk.riskInfo; }
const RiskBoostInfo& boost() { return client().risk.riskBoostInfo; }
const TuneCounts& cards() { return client().player.tuneCounts; }

}  // namespace

// The rides are numbered from 0 and the best one is the last, so the loop includes it.
void RiskLayer::preload(PreloadList& list) {
  for (int ride = 0; ride <= bestRide; ++ride) preloadRiskUser(list, ride);
}

bool RiskLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::Risk))) return false;
  // Has to come before the frame callback and dayNight, which both go through clouds_, filled
  // here.
  letCloudsDrift();
  Node* strip = node("cloud0");
  // Stretches the strip to the window's width. A strip without a width is left alone, as the
  // division would have no usable result.
  if (strip->width() > 0) strip->setScale(Utility::getScreenSize().width / strip->width());
  bindButtons();
  node("robbery_bg")->setVisible(false);
  makeBoostBar();
  fitBackdrops();
  makeGrid();

  everyFrame("clouds", [this] { cloudMove(); });
  listen(event::refreshRiskInfo, &RiskLayer::event_refresh_riskinfo);
  listen(event::refreshRiskUsers, &RiskLayer::event_refresh_user);
  listen(event::refreshRiskUsersBoost, &RiskLayer::event_refresh_userboost);
  listen(event::checkRiskUser, &RiskLayer::event_popRobLayer);
  listen(event::enterBoostQueue, &RiskLayer::event_enterQueue);
  ticking::countdown(
      *node<Label>("lab_risk_time"), [] { return run().riskcd; },
      [this](int left) {
        // The callback acts only when the shown state and the countdown disagree, so the buttons
        // are switched when a run begins or ends and not at each tick.
        if ((left > 0) != runShown_) refreshRiskTime(left);
      });
  ticking::countdown(
      *node<Label>("lab_robbery_time"), [] { return run().robcd; },
      [this](int left) {
        if ((left > 0) != robberyShown_) refreshRobberyTime(left);
      });
  // Draws the data at hand first, so that the scene has its numbers and buttons set before the
  // server answers.
  event_refresh_riskinfo();
  RiskRequests::sendRiskEnter();

  if (g_isNoCharge) {
    for (const std::string_view name : {"btn_help", "lab_robbery_time", "lab_robbery_times"}) {
      // The labels' parents are hidden, which takes everything else in those boxes off the screen
      // too.
      node(name)->parent()->setVisible(false);
    }
  } else {
    Utility::checkTeachHelp(*this, static_cast<int>(HelpType::Risk));
  }
  // With a duration of 0 the look of the stored time of day is there from the start, without a
  // visible fade.
  dayNight(DataBase::readIsNight(), 0);
  Utility::checkTeach(*this);
  return true;
}

void RiskLayer::bindButtons() {
  onTap("btn_close", &RiskLayer::handleClose);
  onTap("btn_help", &UILayer::handleHelp);
  onTap("btn_risk", &RiskLayer::handleRisk);
  onTap("btn_refresh", &RiskLayer::handleRefresh, "cleancd_update.wav");
  onTap("btn_speedup", &RiskLayer::handleFinish);
  // The choice is made at the tap and not when the button is bound, because startBoost and
  // stopBosst change boostOpensQueue_ while the scene is open.
  onTap("btn_boost", [this] { boostOpensQueue_ ? handleBoostQueue() : handleBoost(); });
  onTap("btn_boostqueue", &RiskLayer::handleBoostQueue);
}

void RiskLayer::handleClose() {
  UILayer::handleClose();
  openScene(SceneId::Home);
}

void RiskLayer::handleHelp() { openHelp(*this, HelpType::Risk); }

// The sky and the field

void RiskLayer::letCloudsDrift() {
  for (int row = 0; row < cloudRows; ++row) {
    for (int i = 0; i < 2; ++i) {
      Node* cloud = node(fmt::format("layer_cloud{}_{}", row, i));
      clouds_[row][i] = cloud;
      // Each row has its own speed: row 0 moves left by 10 points a second and row 2 by 20.
      cloud->runAction(act::forever(act::moveBy(1, {-fCloudSpeed[row], 0})));
    }
    // The first cloud's start less the field's width is where a cloud leaves, and the second
    // cloud's start is where it returns. With clouds at 0 and 1136 the row wraps at -1136 and
    // comes back at 1136.
    cloudWrapX_[row] = static_cast<float>(static_cast<int>(clouds_[row][0]->x() - fieldWidth));
    cloudResetX_[row] = static_cast<float>(static_cast<int>(clouds_[row][1]->x()));
  }
}

/// A cloud that has drifted past the field's width comes back behind the other one of its row.
void RiskLayer::cloudMove() {
  for (int row = 0; row < cloudRows; ++row) {
    for (Node* cloud : clouds_[row]) {
      if (cloud->x() >= cloudWrapX_[row]) continue;
      // The old drift has to end before the new one is started below, or both would move the
      // cloud.
      cloud->stopAllActions();
      // The distance travelled past the limit is kept, so the gap to the other cloud stays the
      // same. With a limit of -1136 and a return point of 1136, a cloud found at -1140 goes to
      // 1132, not to 1136.
      cloud->setX(cloudResetX_[row] - (cloudWrapX_[row] - cloud->x()));
      cloud->runAction(act::forever(act::moveBy(1, {-fCloudSpeed[row], 0})));
    }
  }
}

/// Scaled up to reach the window's right and lower edges from where the day's sky starts.
void RiskLayer::fitBackdrops() {
  const Size window = Utility::getScreenSize();
  const Point origin = node("day_bg")->toWorld({});
  for (const std::string_view name : {"day_bg", "night_bg2"}) {
    Node* backdrop = node(name);
    // Both sizes are divisors below.
    if (backdrop->width() <= 0 || backdrop->height() <= 0) continue;
    // One scale serves both directions, so the larger ratio wins and the picture may reach past
    // one edge. From an origin at 0, a 500 by 400 picture in a 1000 by 600 window has the ratios 2
    // and 1.5 and is scaled by 2.
    backdrop->setScale(
        std::max(static_cast<float>(static_cast<int>(window.width - origin.x)) / backdrop->width(),
                 static_cast<float>(static_cast<int>(window.height - std::abs(origin.y))) / backdrop->height()));
  }
}

void RiskLayer::makeBoostBar() {
  auto* mask = node<Sprite>("boost_mask");
  auto bar = Progress::createWithFrame(mask->frame(), Progress::Type::bar);
  // With the midpoint at the bottom and change in height only, the bar loses its upper part first
  // as the percentage falls.
  bar->setMidpoint({0.5f, 0});
  bar->setChangeRate({0, 1});
  bar->setAnchor(mask->anchor());
  bar->setPosition(mask->position());
  bar->setPercentage(RiskTune::nearlyFull);
  // Only its picture is wanted: the bar shows it.
  mask->setVisible(false);
  // The bar takes the mask's parent, place and depth, so it lies among its neighbours just as the
  // mask did.
  boostBar_ = mask->parent()->addChild(std::move(bar), mask->z());
}

/// Wider windows spread the runners out.
void RiskLayer::makeGrid() {
  const Size window = Utility::getScreenSize();
  const int width = static_cast<int>(window.width), height = static_cast<int>(window.height);
  // The width beyond 960 is shared among the columns in whole points. With 10 columns, a window
  // 1160 wide adds 20 to each step, which makes 70.
  const int dx = width > 941 ? (width - 960) / gridColumns : 0;
  const int dy = height > 623 ? (height - 630) / gridRows : 0;
  const Point begin = node("user_begin")->position();
  for (int i = 0; i < gridColumns; ++i) {
    for (int j = 0; j < gridRows; ++j) {
      // Columns run to the right of user_begin and rows downward, hence the negative height.
      grid_[i][j] = begin + Point{static_cast<float>(i * (gridStep + dx)), static_cast<float>(-j * (gridStep + dy))};
    }
  }
}

// The player's run

void RiskLayer::event_refresh_riskinfo() {
  tune_ = readRiskTune();
  // The day's counts go before refreshTimeInfo. They enable btn_risk by the count alone, and
  // refreshRiskTime then disables it again while a run is under way.
  refreshRiskTimesToday();
  refreshRobberyTimesToday();
  refreshTimeInfo();
}

void RiskLayer::refreshTimeInfo() {
  refreshRiskTime(run().riskcd.left());
  refreshRobberyTime(run().robcd.left());
  refreshBoostTime();
}

void RiskLayer::refreshRiskTimesToday() {
  Utility::refreshNodeWithString(node("lab_risk_times"), std::to_string(run().risk), counterGap, white,
                                 counterFontSize);
  setEnabled("btn_risk", run().risk > 0);
}

void RiskLayer::refreshRobberyTimesToday() {
  Utility::refreshNodeWithString(node("lab_robbery_times"), std::to_string(run().rob), counterGap, white,
                                 counterFontSize);
}

void RiskLayer::refreshRiskTime(int left) {
  // Stored for the countdown's callback in init, which compares it with the time left and calls
  // this method when they differ.
  runShown_ = left > 0;
  setVisible("risk_time_bg", runShown_);
  setVisible("btn_risk_word", !runShown_);
  setEnabled("btn_risk", !runShown_ && run().risk > 0);
  // Finishing early is offered during a run only, to players with the VIP level or with a card for
  // it.
  setVisible("btn_speedup", runShown_ && (Utility::getVipLevel() >= g_risk_iVipLevelFinish || cards().risk3 > 0));
}

void RiskLayer::refreshRobberyTime(int left) {
  robberyShown_ = left > 0;
  setVisible("robbery_bg", robberyShown_);
}

void RiskLayer::handleRisk() {
  Middle::setFlurryEvent("click_risk");
  openPopupOn(*this, LayerId::RiskDetail, PopupOpenStyle::Pop);
}

void RiskLayer::handleRefresh() {
  Middle::setFlurryEvent("click_risk_refresh");
  RiskRequests::sendRiskEnter();
}

void RiskLayer::handleFinish() {
  // A card is used before diamonds are asked for, and the flag tells sendCmdFinish which of the
  // two was confirmed.
  if (cards().risk3 > 0) {
    return Utility::showConfirmCallFunUseCard(finishCard, {*this, [this] { sendCmdFinish(true); }});
  }
  Utility::confirmPrice("risk_4", {*this, [this] { sendCmdFinish(false); }}, tune_.finish);
}

void RiskLayer::sendCmdFinish(bool withCard) {
  Middle::setFlurryEvent("click_risk_finish");
  // With a card the finish is requested directly, leaving out the diamond cost that the other way
  // passes to sendCmd.
  if (withCard) return RiskRequests::sendRiskFinish();
  Utility::sendCmd(CostType::Diamonds, tune_.finish, Callback::unowned([] { RiskRequests::sendRiskFinish(); }));
}

// The boost

void RiskLayer::handleBoost() {
  Middle::setFlurryEvent("click_risk_boost");
  Utility::confirmPrice({"risk_3", "btn_yes"}, {*this, &RiskLayer::sendCmdBoost}, tune_.boost, tune_.boostRepute,
                        tune_.rakePercent());
}

void RiskLayer::sendCmdBoost() {
  Utility::sendCmd(CostType::Diamonds, tune_.boost, Callback::unowned([] { RiskRequests::sendRiskBoost(); }));
}

void RiskLayer::handleBoostQueue() {
  // When the slots are already shown, the queue opens at once and no purchase is prompted.
  if (client().risk.riskBoostQueue.showsSlots) return event_enterQueue();
  Utility::confirmPrice("risk_queue", {*this, &RiskLayer::sendCmdBoost}, g_risk_iBoostPrice);
}

// A boost names its buyers in a list or, when that is empty, a single uid. Callers take an id of 0
// or less as no boost.
int RiskLayer::boosterId() const {
  const RiskBoostInfo& running = boost();
  return running.users.empty() ? running.uid : running.users.front().id;
}

void RiskLayer::refreshBoostTime() {
  // The bar's running action ends by calling stopBosst. Left in place, it could end a boost that
  // this refresh has just prolonged.
  boostBar_->stopAllActions();
  const bool multi = !boost().users.empty();
  const int left = boost().time.left();
  // Hidden first and shown again at the end for a boost of several buyers, so that the early
  // return also leaves it hidden.
  setVisible("btn_boostqueue", false);
  if (boosterId() <= 0 || left <= 0) {
    stopBosst();
    return;
  }
  boostBar_->setVisible(true);
  setVisible("boost_effect", true);
  setVisible("lab_boost_reward", true);
  // The table is indexed by the number of buyers less one: three buyers read entry 2. The
  // subtraction happens only when multi is true, so the unsigned size cannot wrap below zero.
  const int percent = multi ? valueAt(g_risk_vAddRequ, boost().users.size() - 1, plainBoostPercent) : plainBoostPercent;
  setText("lab_boost_reward", word(riskWords, "risk_13", percent));
  startBoost(left, multi);
  Utility::playSoundEffect("risk_boost.wav");
  if (multi) setVisible("btn_boostqueue", true);
}

void RiskLayer::startBoost(int left, bool multi) {
  // The bar starts at the share of time that is left and needs that share of the whole length to
  // run empty. With a length of 600 seconds and 50 percent, it takes 300 seconds.
  const float percent = tune_.boostPercent(left);
  boostBar_->setPercentage(percent);
  // Without the boost's length the bar stays empty while the boost lasts.
  const float seconds =
      tune_.boostSeconds > 0 ? static_cast<float>(tune_.boostSeconds) * percent / 100 : static_cast<float>(left);
  boostBar_->runAction(act::sequence(act::progressFromTo(seconds, percent, 0), act::call([this] { stopBosst(); })));
  // While several buyers share the boost, the button stays enabled and leads to the queue. During
  // a boost of a single buyer it is disabled until stopBosst.
  boostOpensQueue_ = multi;
  setEnabled("btn_boost", multi);

  setVisible("layer_boost", true);
  const std::vector<RiskBoostQueueUser>& boosters = boost().users;
  const std::string& first = boosters.empty() ? boost().name : boosters.front().name;
  setText("lab_callname", word(riskWords, "risk_12") + " " + first);
  // The first buyer's name is already in lab_callname, so these two labels take the second and
  // third, and are hidden when the list is shorter.
  for (std::size_t i = 1; i < 3; ++i) {
    const bool shown = i < boosters.size();
    setVisible(fmt::format("bg_call{}", i), shown);
    setVisible(fmt::format("lab_callname{}", i), shown);
    if (shown) setText(fmt::format("lab_callname{}", i), boosters[i].name);
  }

  Node* light = node("boost_light");
  // startBoost runs at each refresh of a live boost, so the former pulse is stopped before another
  // is added.
  light->stopAllActions();
  // scaleTo sets both directions. Passing the present height back in lets the light pulse in width
  // alone.
  const float height = light->scaleY();
  light->runAction(act::forever(act::sequence(act::spawn(act::fadeTo(1, 128), act::scaleTo(1, 2.5f, height)),
                                              act::spawn(act::fadeTo(1, 255), act::scaleTo(1, 2.6f, height)))));
}

// Reached both from the bar when it has run empty and from refreshBoostTime when there is no
// boost. It gives the button back its buying role by clearing boostOpensQueue_.
void RiskLayer::stopBosst() {
  boostBar_->setVisible(false);
  for (const std::string_view name : {"boost_effect", "lab_boost_reward", "layer_boost"}) setVisible(name, false);
  node("boost_light")->stopAllActions();
  boostOpensQueue_ = false;
  setEnabled("btn_boost", true);
}

// The runners

// Only the answer names the runners' looks: the parsing thread reads their sheets' descriptions, and a part of the
// frame after places the runners.
void RiskLayer::event_refresh_user() {
  std::vector<int> looks;
  for (const RiskUser& runner : client().risk.riskUsers) looks.push_back(runner.icon);
  Utility::readCoatSheetsAhead(1, looks);
  // A second answer before the runners are placed only reads its sheets ahead. The pending call
  // takes the list from the client when it runs, so it places the newest runners and not those it
  // was scheduled for.
  if (std::exchange(runnersWaiting_, true)) return;
  staged::buildLater(*this, [this] { placeRunners(); });
}

void RiskLayer::placeRunners() {
  // Cleared at the start, so that the next answer can schedule a placing again.
  runnersWaiting_ = false;
  constexpr int cells = gridColumns * gridRows;
  Node* holder = node("layer_user");
  holder->setVisible(true);
  holder->removeAllChildren();
  // The old touch areas belong to figures that were just removed. Tags from 1 to the number of
  // cells cover them, as each area's tag is its runner's index plus one.
  for (int tag = 1; tag <= cells; ++tag) removeTouchRect(tag);

  const std::vector<RiskUser>& runners = client().risk.riskUsers;
  const std::vector<int> places = Utility::getRandomArray(cells, static_cast<int>(runners.size()));
  const bool boosting = boosterId() > 0;
  // Each figure keeps its runner's place in the list, which its tag and its tap name.
  std::vector<std::pair<int, Node*>> figures;
  for (std::size_t k = 0; k < places.size(); ++k) {
    auto figure = Utility::createRiskUser(runners[k].icon, runners[k].ride, boosting);
    // A runner without a figure is skipped, but the following ones keep their own index, since k
    // is stored with each figure and not counted from the list of figures.
    if (!figure) continue;
    const int cell = places[k];
    const Point jitter{static_cast<float>(Utility::getIntRandom(20, 30)),
                       static_cast<float>(Utility::getIntRandom(20, 30))};
    // The cell number is split into column and row: with 5 columns, cell 7 is column 2 of row 1.
    // The random shift of 20 to 30 points keeps the field from looking like a grid.
    figure->setPosition(grid_[cell % gridColumns][cell / gridColumns] + jitter);
    const int runner = static_cast<int>(k);
    figures.emplace_back(runner, holder->addChild(std::move(figure), 0, runner));
  }
  // Without purchases there is no robbing.
  if (g_isNoCharge) return;
  for (auto it = figures.rbegin(); it != figures.rend(); ++it) {
    const auto [runner, figure] = *it;
    // The rider sits above the mount's picture, the best ride's lower.
    const float lift = runners[runner].ride == bestRide ? 10 : 20;
    TouchRect& area = addTouchRect(figure, {.tag = runner + 1});
    area.fit.part = {{0, lift}, figure->size()};
    // The callback holds the index and not a reference, because the list of runners is replaced by
    // later answers.
    area.setCallFunc([this, runner] { handleRob(runner); });
  }
}

// The runner's card shows the runner that the last answer names.
void RiskLayer::event_popRobLayer() { openPopupOnAnew(*this, LayerId::RiskRob, PopupOpenStyle::Pop); }

void RiskLayer::event_enterQueue() { openPopupOn(*this, LayerId::RiskBoostQueue, PopupOpenStyle::Pop); }

void RiskLayer::handleRob(int runner) {
  // The index is looked up again at the tap and ignored if the list no longer has it. The tap
  // itself only asks the server about the runner; the card opens with the checkRiskUser event.
  if (const RiskUser* chosen = findAt(client().risk.riskUsers, runner)) RiskRequests::sendRiskCheckUser(chosen->id);
}

void RiskLayer::event_refresh_userboost() {
  const bool boosting = boosterId() > 0;
  // Changes the figures where they stand, so a boost that starts or ends does not scatter the
  // runners anew.
  for (Node* figure : node("layer_user")->children()) Utility::refreshRiskUserBoost(figure, boosting);
}

// Day and night

namespace {

/// The clouds' pictures of the other look; a picture of neither stays.
std::string_view otherCloud(std::string_view picture, bool night) {
  struct Swap {
    std::string_view contains, becomes;
  };
  static constexpr std::array bySun{Swap{"x-yun1-1.png", "xiulian/x-yun1.png"}, Swap{"YUN1.png", "xiulian/YUN1-1.png"},
                                    Swap{"YUN2.png", "xiulian/YUN2-2.png"}, Swap{"YUN3.png", "xiulian/YUN3-3.png"}};
  static constexpr std::array byMoon{Swap{"x-yun1.png", "xiulian/x-yun1-1.png"}, Swap{"YUN1-1.png", "xiulian/YUN1.png"},
                                     Swap{"YUN2-2.png", "xiulian/YUN2.png"}, Swap{"YUN3-3.png", "xiulian/YUN3.png"}};
  // The names are chosen so that a picture already in the wanted look matches no entry. By night
  // "x-yun1.png" becomes "x-yun1-1.png", which no longer contains "x-yun1.png", so a repeated call
  // changes nothing.
  for (const Swap& swap : night ? byMoon : bySun) {
    if (picture.find(swap.contains) != std::string_view::npos) return swap.becomes;
  }
  return {};
}

void resetCloudTexture(Node* cloud, bool night) {
  auto* sprite = dynamic_cast<Sprite*>(cloud);
  // Nodes that are not sprites have no picture to exchange and are passed over.
  if (!sprite) return;
  if (const std::string_view other = otherCloud(sprite->pictureName(), night); !other.empty()) {
    Utility::resetSpriteTexture(sprite, Utility::getImagePath(other));
  }
}

// Goes one level deep: the root is changed in any case, its direct children only while visible,
// and their children not at all.
void resetWithChildren(Node* root, const std::function<void(Node*)>& change) {
  change(root);
  for (Node* child : root->children()) {
    if (child->visible()) change(child);
  }
}

}  // namespace

// The pictures of the clouds and the light change at once, while the stones' tint and the night
// sky take the given seconds.
void RiskLayer::dayNight(bool night, float seconds) {
  const auto swapCloud = [night](Node* cloud) { resetCloudTexture(cloud, night); };
  for (const auto& row : clouds_) {
    for (Node* cloud : row) resetWithChildren(cloud, swapCloud);
  }
  swapCloud(node("cloud0"));
  const Color tint = night ? Color{128, 128, 128} : white;
  for (int i = 0; i < 6; ++i) {
    resetWithChildren(node(fmt::format("stone{}", i)),
                      [seconds, tint](Node* stone) { stone->runAction(act::tintTo(seconds, tint)); });
  }
  // The night sky is faded in and out by its opacity, 255 for night and 0 for day.
  node("night_bg")->runAction(act::fadeTo(seconds, night ? 255 : 0));
  const std::string light = Utility::getImagePath(night ? "xiulian/x-14-1.png" : "xiulian/x-14.png");
  resetWithChildren(node("boost_light"), [&light](Node* part) {
    if (auto* sprite = dynamic_cast<Sprite*>(part)) Utility::resetSpriteTexture(sprite, light);
  });
}
