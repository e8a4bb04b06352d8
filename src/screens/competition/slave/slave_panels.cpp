/*
 * Holds the pop-ups of the slave screen, which share one map with two panels, one for a single
 * slave and one for a list. The single panel keeps a slave's id and looks the slave up in the
 * model for each use, closing when it is gone. The two lists share their building and redrawing,
 * and supply the number of tries, the rows and the action of a row's button. An answer's event
 * starts each redraw, so a list has no rows until its first answer.
 */
#include "screens/competition/slave/slave_panels.h"

#include <string>

#include "client/client.h"
#include "client/slave/slave.h"
#include "client/slave/slave_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/slave.h"
#include "core/constants/events/competition.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "ui/figure/figures.h"
#include "ui/list/list_over.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/route_table.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr Color4 dimColor{0, 0, 0, 179};
constexpr float panelWidth = 550;
constexpr int figureTag = 10;
constexpr Color gold{255, 199, 2}, rowValueColor{255, 192, 0};
constexpr float valueGap = 5;

std::string slaveWord(std::string_view key) { return Utility::getWordWithFile("slaveWord.plist", key); }

const SlaveState& slaves() { return client().slave; }

}  // namespace

// The flag list picks the panel to show and hides the other. On false nothing has been built, and
// the caller's init must stop there too.
bool SlavePanelLayer::build(LayerId id, bool list) {
  if (!initLayerWithMapFile(routeTable().layoutOf(id))) return false;
  // The dark cover lies behind the panel at -1. Its place is converted to the layer's own
  // coordinates, so that it starts at the screen's corner wherever the layer stands.
  addChild(ColorLayer::create(dimColor), -1)->setPosition(toLocal({}));
  setVisible("layer_slave", !list);
  setVisible("layer_list", list);
  Node* ground = node("bg0");
  // Brings the ground to a width of 550: one of 275 gets a scale of 2. A ground without width is
  // skipped, to avoid dividing by zero.
  if (ground->width() > 0) ground->setScaleX(panelWidth / ground->width());
  onTap("btn_close", &UILayer::handleClose);
  return true;
}

// One slave

bool OneSlaveLayer::init() {
  if (!build(LayerId::OneSlave, false)) return false;
  // Both panels of the layout have a tip; the slave's has a name of its own.
  setText("lab_slave_tip", slaveWord("slave7"));
  onTap("btn_torment", &OneSlaveLayer::handleTorture);
  onTap("btn_pacify", &OneSlaveLayer::handleComfort);
  onTap("btn_release", &OneSlaveLayer::handleRelease);
  listen(event::interactOneSlave, &OneSlaveLayer::event_refresh);
  // A new state of the slaves redraws nothing here; it just closes the panel if this slave is no
  // longer among them.
  listen(event::refreshSlave, [this] { slaveOrClose(); });
  if (const Slave* slave = findBy(slaves().slaves, &Slave::id, slaveId_)) {
    // The tag is how the torture animation finds this figure again. At -1 the figure stands behind
    // the children of the chains that have a higher order.
    showFigure(node("chains"), CoatFigure{.coatId = slave->icon}, {.at = {1.0f, 0.4f}, .z = -1, .tag = figureTag});
    refreshStatus();
    refreshSlaveTime();
  }
  Utility::checkTeach(*this);
  return true;
}

// After null the layer has already been told to close, so a caller must return at once. The
// pointer leads into the model's list and should not be kept past the call, since an answer may
// replace that list.
const Slave* OneSlaveLayer::slaveOrClose() {
  const Slave* slave = findBy(slaves().slaves, &Slave::id, slaveId_);
  if (!slave) handleClose();
  return slave;
}

void OneSlaveLayer::refreshStatus() {
  const Slave* slave = findBy(slaves().slaves, &Slave::id, slaveId_);
  if (!slave) return;
  Node* title = node("lab_title0");
  setText(title, slaveWord("slave_status1") + ": ");
  Utility::refreshNodeWithString(title, slave->name, valueGap, gold, piece::textSize);
}

void OneSlaveLayer::refreshSlaveTime() {
  Node* title = node("lab_title1");
  setText(title, slaveWord("slave3"));
  Label* time = Utility::refreshNodeWithString(title, "0", valueGap, gold, piece::textSize);
  if (!time) return;
  // The function captures the id, neither the layer nor the slave, and looks the slave up when
  // called. For a slave that is gone it returns an empty countdown.
  ticking::countdownWhileLeft(*time, [id = slaveId_] {
    const Slave* slave = findBy(slaves().slaves, &Slave::id, id);
    return slave ? slave->ltime : Countdown{};
  });
}

void OneSlaveLayer::handleTorture() {
  const Slave* slave = slaveOrClose();
  if (!slave) return;
  // The slave's own mark stops a repeat before anything is sent, so pending_ keeps its value.
  // handleComfort does the same with com.
  if (slave->tor) return Utility::showInfoWithKey("slave_tortured");
  SlaveRequests::sendSlaveTorture(slave->id);
  pending_ = Pending::Torture;
}

void OneSlaveLayer::handleComfort() {
  const Slave* slave = slaveOrClose();
  if (!slave) return;
  if (slave->com) return Utility::showInfoWithKey("slave_comforted");
  SlaveRequests::sendSlaveComfort(slave->id);
  pending_ = Pending::Comfort;
}

void OneSlaveLayer::handleRelease() {
  const Slave* slave = slaveOrClose();
  if (!slave) return;
  // The id is read from the model before the layer closes. No reward follows a release, and
  // event_refresh has no branch for it.
  SlaveRequests::sendSlaveRelease(slave->id);
  pending_ = Pending::Release;
  handleClose();
}

void OneSlaveLayer::event_refresh() {
  // The slave may have gone with the same answer; then the panel closes and neither animation nor
  // reward is shown.
  if (!slaveOrClose()) return;
  Node* chains = node("chains");
  if (pending_ == Pending::Torture) {
    if (Node* figure = chains->childByTag(figureTag)) {
      // The whip starts at once and the figure changes half a second later. createTortureAni then
      // hides it for 1.4 seconds, so it is back about 1.9 seconds after the answer. The wait runs
      // on a node of this layer, whose pointer the callback holds.
      chains->runAction(act::sequence(act::delay(0.5f), act::call([this] { createTortureAni(); })));
      Owned<ActionSprite> whip = ActionSprite::spriteWithActionFile("skill-nuedai.act");
      whip->playAni(PlayMode::Times, 2, true);
      whip->setScale(2.0f);
      whip->setPosition(figure->position());
      chains->addChild(std::move(whip));
    }
    // The reward stands outside the test for the figure, so it is shown even when there is no one
    // to animate.
    Utility::showGetItem(RewardType::Gold, g_slave_iGoldReward);
  } else if (pending_ == Pending::Comfort) {
    Owned<ActionSprite> calm = ActionSprite::spriteWithActionFile("anfu.act");
    calm->playAni(PlayMode::Times, 2, true);
    // The place is counted from the middle of the right edge: for chains of 200 by 100, that gives
    // 230 across and 100 up.
    calm->setPosition(Point{chains->width(), chains->height() / 2} + Point{30, 50});
    chains->addChild(std::move(calm));
    Utility::showGetItem(RewardType::Reputation, g_slave_iRepRewardComfort);
  }
  // Cleared after each answer, so that a later event does not show the same reward again.
  pending_ = Pending::None;
}

void OneSlaveLayer::createTortureAni() {
  // Slave and figure are looked up anew, because either may have gone during the delay before this
  // call.
  const Slave* slave = findBy(slaves().slaves, &Slave::id, slaveId_);
  Node* chains = node("chains");
  Node* figure = chains->childByTag(figureTag);
  if (!slave || !figure) return;
  figure->setVisible(false);
  Owned<ActionSprite> beaten = ActionSprite::spriteWithActionFile("nuedaiAtt.act");
  // The beaten figure wears the slave's own coat, so that it can pass for the figure it replaces.
  beaten->changeCoat(slave->icon, true, noLook, false);
  beaten->playAni(PlayMode::Times, 7, true);
  beaten->setPosition(figure->position());
  chains->addChild(std::move(beaten), -1);
  // The wait runs on the hidden figure itself, and its last step makes it visible again.
  figure->runAction(act::sequence(act::delay(1.4f), act::show()));
}

// The lists

bool SlaveListLayer::buildList(LayerId id) {
  if (!build(id, true)) return false;
  list_ = addListOver(node("scroll_bg"), {.parent = this});
  return true;
}

void SlaveListLayer::event_refreshList() {
  Utility::refreshNodeWithString(node("lab_alert"), std::to_string(timesLeft()), valueGap, engine::color::white,
                                 piece::textSize);
  // The rows are rebuilt from nothing, so that each button's index fits the model's present order.
  list_->removeAllSubNode(false);
  for (int i = 0; i < rowCount(); ++i) {
    UILayer* row = list_->addRow(routeTable().layoutOf(LayoutId::SlaveRow));
    fillRow(*row, i);
    // The row keeps its index and not the entry. The model may change before the tap, so each act
    // checks the index again through findAt.
    row->onTap("btn_action", [this, i] { act(i); });
  }
}

namespace {

void showHead(UILayer& row, int icon) {
  Node* holder = row.node("icon_bg");
  // The holder is emptied first, which takes out whatever picture it held before the new head goes
  // in.
  holder->removeAllChildren();
  if (Sprite* head = Utility::addChildInCenterPos(holder, Utility::createCoatHeadIconWithDesCoatId(icon))) {
    head->setScale(0.4f);
  }
}

void showValue(UILayer& row, std::string_view label, std::string_view text) {
  Utility::refreshNodeWithString(row.node(label), text, valueGap, rowValueColor, piece::textSize);
}

}  // namespace

bool LoserListLayer::init() {
  if (!buildList(LayerId::LoserList)) return false;
  setText("lab_alert", slaveWord("slave15"));
  setText("lab_title", slaveWord("slave17"));
  setText("lab_tip", word("slaveWord.plist", "slave10", g_slave_iReqLevel));
  SlaveRequests::sendSlaveGetDefeated();
  listen(event::refreshDefeated, &LoserListLayer::event_refreshList);
  Utility::checkTeach(*this);
  return true;
}

// The number shown is the same field that handleCatch tests, so a displayed 0 and the refusal
// agree.
int LoserListLayer::timesLeft() const { return slaves().slaveInfo.ccount; }
int LoserListLayer::rowCount() const { return static_cast<int>(slaves().defeatedUsers.size()); }

void LoserListLayer::fillRow(UILayer& row, int index) {
  // The index comes from the loop over rowCount, which counts this same list, so it is within
  // range.
  const LUser& user = slaves().defeatedUsers.at(index);
  row.setText("lab0", slaveWord("slave14"));
  showValue(row, "lab0", user.name);
  showHead(row, user.icon);
  // Both lists use the same row map. A loser has no second value, while the friends' list writes
  // the master's name here.
  row.setVisible("lab1", false);
  row.setText("btn_word", Utility::getWordWithFile("btnWord.plist", "btn_slave_8"));
}

void LoserListLayer::act(int index) {
  if (const LUser* user = findAt(slaves().defeatedUsers, index)) handleCatch(user->id);
}

void LoserListLayer::handleCatch(int userId) {
  // Tested before askForFight, so that no fight is announced for a catch that will not be sent.
  if (slaves().slaveInfo.ccount == 0) return Utility::showInfoWithKey("slave_catch");
  askForFight(*this, SceneId::Slave);
  SlaveRequests::sendSlaveCatch(userId);
}

bool SlaveFriendListLayer::init() {
  if (!buildList(LayerId::SlaveFriendList)) return false;
  setText("lab_title", Utility::getWordWithFile("btnWord.plist", "btn_save_friend"));
  setText("lab_tip", word("slaveWord.plist", "slave8", g_slave_iRepSaveFriend));
  SlaveRequests::sendSlaveGetFriend();
  listen(event::buddySlave, &SlaveFriendListLayer::event_refreshList);
  Utility::checkTeach(*this);
  return true;
}

int SlaveFriendListLayer::timesLeft() const { return slaves().slaveInfo.rcount; }
int SlaveFriendListLayer::rowCount() const { return static_cast<int>(slaves().buddySlaves.size()); }

void SlaveFriendListLayer::fillRow(UILayer& row, int index) {
  const BuddySlave& link = slaves().buddySlaves.at(index);
  showValue(row, "lab0", link.buddy.name);
  showHead(row, link.buddy.icon);
  showValue(row, "lab1", link.masterName);
  row.setText("btn_word", Utility::getWordWithFile("btnWord.plist", "btn_slave_4"));
}

void SlaveFriendListLayer::act(int index) { hanleSaveFriend(index); }

// No count is checked here: the server refuses a rescue when none is left.
void SlaveFriendListLayer::hanleSaveFriend(int index) {
  // A tap on a row whose entry has since gone finds null and does nothing.
  const BuddySlave* link = findAt(slaves().buddySlaves, index);
  if (!link) return;
  askForFight(*this, SceneId::Slave);
  // The rescue names both sides, the friend by id and name and the master by id, all from the same
  // entry.
  SlaveRequests::sendSlaveRescue(link->buddy.id, link->buddy.name, link->masterId);
}
