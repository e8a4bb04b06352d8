/*
 * Draws one of two faces on the same map, the cells with the kept players or the master's panel,
 * according to the player's status in the model. init asks the server for the state, and each
 * refreshSlave event redraws the face from the model. The buttons send requests or open pop-ups;
 * those of the master's panel also note themselves in pending_, which the interactMaster event
 * uses to tell what was answered and then clears.
 */
#include "screens/competition/slave/slave_layer.h"

#include <fmt/format.h>

#include <string>

#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/player/vip.h"
#include "client/session/session.h"
#include "client/slave/slave.h"
#include "client/slave/slave_queries.h"
#include "client/slave/slave_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/slave.h"
#include "core/constants/events/competition.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/scene/director.h"
#include "ui/figure/figures.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr std::string_view fireEffect = "ui-nuli-laohuo.act", closedCell = "nu/nu-9.png";

constexpr int figureTag = 100, closedTag = 101;
constexpr Color gold{255, 199, 2};
constexpr float valueGap = 5;

const SlaveState& slaves() { return client().slave; }

std::string slaveWord(std::string_view key) { return Utility::getWordWithFile("slaveWord.plist", key); }

int cellsAllowed() { return Utility::getVipTimes(VipAllowance::slaveCages); }

}  // namespace

void SlaveLayer::preload(PreloadList& list) {
  list.addActionFile(fireEffect);
  list.addImages({std::string(closedCell)});
  // The figures come from the model as it stands at this moment; while it holds no slaves, just
  // the fire and the closed cell are listed.
  for (const Slave& slave : slaves().slaves) preloadFigure(list, {.coatId = slave.icon});
}

bool SlaveLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Slave))) return false;
  const float screenWidth = engine::director().winSize().width;
  for (int i = 0; i < 5; ++i) {
    Node* ground = node(fmt::format("layer_bg{}", i));
    // Stretches each ground to the window's width: a ground 480 wide in a window of 960 gets a
    // scale of 2. One without width is left alone, since it would divide by zero.
    if (ground->width() > 0) ground->setScaleX(screenWidth / ground->width());
  }
  onTap("btn_close", &UILayer::handleClose);
  for (int i = 0; i < 4; ++i) {
    // Each round moves a cloud 100 to the left from where the last one ended, so the drift goes
    // on. The random time, from 5 to 10 seconds, gives speeds between 10 and 20 a second, and the
    // clouds need not move in step.
    node(fmt::format("cloud{}", i))
        ->runAction(act::forever(act::moveBy(static_cast<float>(Utility::getIntRandom(5, 10)), {-100, 0})));
  }
  onTap("btn_revolt", &SlaveLayer::handleResist);
  onTap("btn_flatter", &SlaveLayer::handleFlatter);
  onTap("btn_ransom", &SlaveLayer::handleRansom);
  for (int cell = 0; cell < cellCount; ++cell) {
    // The cell is captured by value, so that each button keeps its own index after the loop has
    // moved on.
    onTap(
        fmt::format("pos{}", cell), [this, cell] { handleTouchSlave(cell); }, "slave_one.wav");
  }
  onTap("btn_save", &SlaveLayer::handleSaveFriend);

  Node* fire = node("layer_fire");
  // The map's node serves as a mark for the place and stays hidden. The flames hang from
  // layer_slave instead, and so appear and vanish with the master's panel.
  fire->setVisible(false);
  Owned<ActionSprite> flames = ActionSprite::spriteWithActionFile(fireEffect);
  flames->playAni(PlayMode::Loop, 1, true);
  flames->setPosition(fire->position());
  node("layer_slave")->addChild(std::move(flames));

  onTap("btn_help", &UILayer::handleHelp);
  setVisible("btn_help_bg", client().session.chargeEnabled);
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::Slave));
  onTap("btn_share", [] { Middle::screenShot(Utility::getWordWithFile("shareWord.plist", "share_slave")); });
  setVisible("btn_share", Utility::isShowShareButton());

  SlaveRequests::sendSlaveGetInfo();
  listen(event::refreshSlave, &SlaveLayer::event_refreshSlaveInfo);
  listen(event::interactMaster, &SlaveLayer::event_refreshMaster);
  Utility::checkTeach(*this);
  return true;
}

void SlaveLayer::handleHelp() { openHelp(*this, HelpType::Slave); }

void SlaveLayer::handleSaveFriend() { openPopupOn(*this, LayerId::SlaveFriendList, PopupOpenStyle::Plain); }

// The master's side

void SlaveLayer::handleResist() {
  pending_ = Pending::Revolt;
  askForFight(*this, SceneId::Slave);
  SlaveRequests::sendSlaveResist();
}

void SlaveLayer::handleFlatter() {
  SlaveRequests::sendSlaveFlatter();
  pending_ = Pending::Flatter;
}

void SlaveLayer::handleRansom() {
  // The callback holds nothing of this layer, so it can run whatever has become of the layer; the
  // mark therefore has to be set here, outside it.
  pending_ = Pending::Ransom;
  Utility::confirmPrice("slave_1", Callback::unowned([] { SlaveRequests::sendSlaveRansom(); }), g_slave_iPriceRansom);
}

void SlaveLayer::event_refreshMaster() {
  // Each answered button has its own effect: flattering shows the reputation gained, a ransom
  // redraws the whole screen because the status may have changed, and a revolt just clears the
  // mark.
  if (pending_ == Pending::Flatter) Utility::showGetItem(RewardType::Reputation, g_slave_iRepRewardFlatter);
  if (pending_ == Pending::Ransom) fire(event::refreshSlave);
  pending_ = Pending::None;
}

// The cells

void SlaveLayer::handleTouchSlave(int cell) {
  const int cage = client().getMyIntVar(var::cage);
  // The checks run from the outer limit inward, and their order matters. With 6 cells allowed, 4
  // cages owned and 2 slaves, cell 7 does nothing, cell 5 offers a cage, cell 3 opens the losers
  // and cell 1 opens its slave. Testing for an empty cell first would offer losers for a cage not
  // yet bought.
  if (cell >= cellsAllowed()) return;
  if (cell >= cage) return handleBuyCage();
  if (cell >= static_cast<int>(slaves().slaves.size())) {
    return openPopupOn(*this, LayerId::LoserList, PopupOpenStyle::Plain);
  }
  // The pop-up gets the slave's id and not the cell, because a cell may hold someone else after
  // the next answer.
  openPopupOn(*this, LayerId::OneSlave, PopupOpenStyle::Plain, slaves().slaves.at(cell).id);
}

void SlaveLayer::handleBuyCage() {
  const int cage = client().getMyIntVar(var::cage);
  // The price depends on the number of cages owned, not on the cell touched: with 4 owned, cells 4
  // and 5 lead to the same offer.
  Utility::confirmPrice("slave_0", Callback::unowned([] { SlaveRequests::sendSlaveBuyCage(); }),
                        steppedValue(g_slave_iPriceCageBase, g_slave_iPriceCageAdd, cage));
}

// Drawing

void SlaveLayer::event_refreshSlaveInfo() {
  // The status title is common to both faces, so it is written before they part.
  refreshStatus();
  const bool serving = Utility::getMyStatusInSlave() == SlaveStatus::Slave;
  setVisible("layer_slave", serving);
  setVisible("btn_bg", !serving);
  // The master's panel covers the cells, which then take no touches.
  for (int cell = 0; cell < cellCount; ++cell) setVisible(fmt::format("pos{}", cell), !serving);
  if (serving) {
    refreshSlaveTime();
    return refreshMaster();
  }
  refreshSlaveCount();
  refreshCells();
}

void SlaveLayer::refreshStatus() {
  auto* title = node<Label>("lab_title0");
  // The status number is part of the word's key, value 1 reading slave_status1, so the enum's
  // numbers and the word file must stay in step.
  title->setText(slaveWord(fmt::format("slave_status{}", static_cast<int>(Utility::getMyStatusInSlave()))));
  title->setColor(gold);
}

void SlaveLayer::refreshSlaveCount() {
  Node* title = node("lab_title1");
  setText(title, slaveWord("slave1"));
  // The second number is what the player's VIP level allows, not the cages owned: 2 slaves with 6
  // cells allowed read 2/6.
  Utility::refreshNodeWithString(title, fmt::format("{}/{}", slaves().slaves.size(), cellsAllowed()), valueGap, gold,
                                 piece::textSize);
}

void SlaveLayer::refreshSlaveTime() {
  Node* title = node("lab_title1");
  setText(title, slaveWord("slave3"));
  if (Label* time = Utility::refreshNodeWithString(title, "0", valueGap, gold, piece::textSize)) {
    // The "0" above holds the place until the countdown writes. It is given a function that reads
    // the model, so no copy of the old end time is kept here.
    ticking::countdownWhileLeft(*time, [] { return slaves().masterInfo.ltime; });
  }
}

void SlaveLayer::refreshMaster() {
  const MasterInfo& master = slaves().masterInfo;
  Utility::refreshNodeWithString(node("lab_title2"), master.name, valueGap, gold, piece::textSize);
  // One figure, whose place each redraw takes.
  showFigure(node("layer_slave"), CoatFigure{.coatId = master.icon}, {.at = {0.6f, 0.2f}, .mirrored = true});
}

void SlaveLayer::refreshCells() {
  const int cage = client().getMyIntVar(var::cage);
  const int allowed = cellsAllowed();
  for (int cell = 0; cell < cellCount; ++cell) {
    setVisible(fmt::format("lab_name{}", cell), false);
    Node* holder = node(fmt::format("pos{}", cell));
    // Last time's figure and closed picture are taken out by tag, which leaves the holder's other
    // children alone. Without this, each redraw would add one more on top.
    holder->removeChildByTag(figureTag);
    holder->removeChildByTag(closedTag);
    // With 4 cages owned and 6 allowed, cells 0 to 3 are open, 4 and 5 show a lock, and 6 and 7
    // get the closed picture.
    setVisible(fmt::format("lock{}", cell), cell >= cage && cell < allowed);
    if (cell >= allowed) {
      Utility::addChildByAnchorPos(holder, piece::image(closedCell), {0.5f, 0.45f})->setTag(closedTag);
    }
  }
  const std::vector<Slave>& kept = slaves().slaves;
  // Both bounds are needed: the model may hold fewer slaves than there are cells, and any beyond
  // the eighth has no nodes to be drawn in.
  for (int cell = 0; cell < cellCount && cell < static_cast<int>(kept.size()); ++cell) {
    const Slave& slave = kept.at(cell);
    setVisible(fmt::format("lab_name{}", cell), true);
    setText(fmt::format("lab_name{}", cell), slave.name);
    showFigure(node(fmt::format("pos{}", cell)), CoatFigure{.coatId = slave.icon},
               {.at = {0.5f, 0.2f}, .scale = 0.7f, .tag = figureTag});
  }
}
