/*
 * Shows the current main task from the client's model and keeps it up to date through events. init
 * builds the fixed parts, subscribes, and then sends one request; the events lead to showTask for
 * a full redraw or to showProgress for the counts alone. The button either claims the rewards,
 * after which event_next shows the following task or ends the chain, or jumps to where the task is
 * done and closes the layer.
 */
#include "screens/home/tutorial/main_task_layer.h"

#include <fmt/format.h>

#include "app/global_event.h"
#include "client/bag/bag.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/main_task/main_task_requests.h"
#include "client/main_task/task_flow.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/resources.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/sounds.h"
#include "core/words.h"
#include "ui/figure/action_sprite.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/text/color_words.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

namespace {

constexpr float slotSpacing = 120;
constexpr int boxTouchTag = 100;
constexpr int textSize = 20, captionSize = 18;
constexpr int targetWidth = 360;
constexpr Color descriptionColor{94, 54, 28};
constexpr Size captionBox{120, 64};
constexpr float captionDrop = 40;
/// Boxes of these ids are bundles that the server opens at once, and have nothing to show.
constexpr int firstBundle = 90001, lastBundle = 99999;

std::string taskWord(std::string_view key) { return word("mainTaskWord.plist", key); }

// Counts of 0 and 5 are shown as "(0/5)"; a `done` of -1 or a `needed` of 0 hides them.
bool hasCount(int done, int needed) { return done >= 0 && needed >= 1; }

}  // namespace

bool MainTaskLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::MainTask))) return false;
  onTap("btn_close", &MainTaskLayer::handleClose, "mission_closed.wav");
  onTap("btn_task", &MainTaskLayer::onBtnTask);

  Node* button = node("btn_task");
  auto effect = ActionSprite::spriteWithActionFile(readyEffect);
  effect->setScale(2.0f);
  effect->setVisible(false);
  readyEffect_ = piece::put(*button, std::move(effect), anchor::centre, button->size().centre(), -1);
  readyEffect_->playAni(PlayMode::Loop, 1, true);

  description_ = addListOver(node("lab_content"), {.parent = this});
  setText("lab_target", "");
  Node* progress = node("lab_task_progress");
  progress->setAnchor({0, 0.5f});
  progress->setVisible(false);
  // Draws the target's words without a count until the task's own numbers are shown.
  showProgress(-1, -1);

  Node* rewards = node("reward_bg");
  const Point middle = rewards->size().centre();
  for (std::size_t index = 0; index < slots_.size(); ++index) {
    // The three slots stand 120 apart around the middle: with a middle of 200 they lie at 80, 200
    // and 320.
    const Point at{middle.x - slotSpacing + slotSpacing * static_cast<float>(index), middle.y};
    slots_[index] = piece::put(*rewards, piece::image(rewardFrame), anchor::centre, at);
  }

  const SubscriptionOptions options{.classType = "MainTaskLayer"};
  listen(event::mainTaskInit, &MainTaskLayer::showTask, options);
  listen(
      event::mainTaskGetInfo,
      [this] {
        // Only the progress line is redrawn here; the description, rewards and button stay as
        // showTask left them.
        showProgress(client().mainTask.cnt1, client().mainTask.cnt2);
        Utility::checkTeach(*this);
      },
      options);
  listen(event::mainTaskNext, &MainTaskLayer::event_next, options);
  listen(event::checkBoxInfo, &MainTaskLayer::event_checkBoxInfo, options);
  listen(
      event::levelUp, [] { Utility::showLevelUp(nullptr); }, options);

  const MainTaskInfo& task = client().mainTask;
  setTaskPanelOpen(true);
  // Without a task in the model there is nothing to draw yet, so showTask waits for the
  // mainTaskInit event. Otherwise the stored task is drawn at once and its counts are asked for
  // anew. The listeners above are in place before either request goes out.
  if (task.needInit) {
    MainTaskRequests::sendMainTask(cmd::taskInit);
  } else {
    showTask();
    MainTaskRequests::sendMainTask(cmd::taskGetInfo);
  }
  return true;
}

void MainTaskLayer::onCleanUp() {
  // Null when init returned early because the layout did not load.
  if (readyEffect_) readyEffect_->stopAni();
  setTaskPanelOpen(false);
}

void MainTaskLayer::handleClose() {
  UILayer::handleClose();
  fire(event::mainTaskViewClose);
}

void MainTaskLayer::showFinishTips() { Utility::showInfoWithKey("main_task_finish"); }

void MainTaskLayer::showTask() {
  const MainTaskInfo task = client().mainTask;
  if (description_) {
    description_->removeAllSubNode(true);
    const float width = node("lab_content")->width();
    auto text = Utility::createWord(task.fin ? task.con2 : task.con1, {width, 0}, engine::TextAlign::left, font::plain,
                                    textSize, descriptionColor);
    description_->addSubNode(std::move(text));
  }
  showProgress(task.cnt1, task.cnt2);

  for (Node* slot : slots_) slot->removeAllChildren();
  // The tap areas of all reward boxes share this tag. They are cleared apart from the slots'
  // children, or an old area would go on opening the former task's box.
  removeTouchRect(boxTouchTag);
  std::size_t next = 0;
  for (const MainTaskReward& reward : task.rewards) {
    // A reward with an id below 1 is skipped without leaving a gap: ids 0, 12 and 30 fill the
    // first two slots. Rewards beyond the third slot are not shown.
    if (reward.rew >= 1 && next < slots_.size()) showReward(*slots_[next++], reward);
  }

  setText("btn_lab_task", taskWord(task.fin ? "btnTaskComplete" : "btnTaskRecv"));
  readyEffect_->setVisible(task.fin);
}

void MainTaskLayer::showProgress(int done, int needed) {
  Node* target = node("lab_target");
  target->removeAllChildren();
  // The colour codes are part of the text: a target "Win" at 3 of 10 becomes "#ffb401Win#ffffff
  // (3/10)".
  std::string text = "#ffb401" + client().mainTask.tar;
  if (hasCount(done, needed)) text += fmt::format("#ffffff ({}/{})", done, needed);
  auto words = Utility::createDiffColorWord(text, font::plain, textSize, anchor::topLeft, targetWidth);
  // Centres the words, which hang from their top edge: 20 high in a target of 40, they start at 30
  // and end at 10.
  const float y = target->height() / 2 + words->height() / 2;
  piece::put(*target, std::move(words), anchor::topLeft, {0, y});
}

void MainTaskLayer::showReward(Node& slot, const MainTaskReward& reward) {
  Owned<Sprite> icon = Utility::createItemIconEx(reward.rew);
  // When the id alone yields no icon, one is built from the item's type and the reward's own icon
  // number; a negative number falls back to the id.
  if (!icon)
    icon = Utility::createItemIcon(Utility::getItemType(reward.rew), reward.icon >= 0 ? reward.icon : reward.rew);
  Utility::addChildInCenterPos(&slot, std::move(icon));

  const bool isBox = Utility::getItemType(reward.rew) == ItemKind::Box;
  // Both ends of the bundle range are included, so 90001 and 99999 get no tap area while 90000
  // does.
  if (isBox && (reward.rew < firstBundle || reward.rew > lastBundle)) {
    addTouchRect(&slot, {.tag = boxTouchTag}).setCallFunc([id = reward.rew] { GlobalEvent::showBoxInfo(id); });
  }

  // A `nid` of 0 or more replaces the id as the source of the name.
  const std::string caption =
      fmt::format("{} +{}", Utility::getItemName(reward.nid >= 0 ? reward.nid : reward.rew), reward.qty);
  auto label = Utility::createWord(caption, captionBox, engine::TextAlign::centre, font::plain, captionSize,
                                   engine::color::white);
  piece::put(slot, std::move(label), anchor::top, slot.size().centre() - Point{0, captionDrop});
}

void MainTaskLayer::event_checkBoxInfo() {
  // Shows the last box in the list; an empty list opens nothing.
  const ItemList& boxes = client().bag.boxItems;
  if (!boxes.empty()) Utility::createItemInfoLayer(this, boxes.back());
}

void MainTaskLayer::onBtnTask() {
  const MainTaskInfo& task = client().mainTask;
  // Claiming leaves the layer open, since event_next draws what follows.
  if (task.fin) {
    MainTaskRequests::sendMainTask(cmd::taskReward);
    return;
  }
  // The layer closes even when the jump leads nowhere, as with an unknown target type or a gate
  // that is not passed.
  jumps_.gotoTaskView(task.tartype, task.step);
  handleClose();
}

void MainTaskLayer::event_next() {
  Utility::playSoundEffect("mission_reward.wav");
  // Needed here as well as in showTask, which does not run when no task is left.
  removeTouchRect(boxTouchTag);
  Utility::showOpenBoxItem();

  // The next task is drawn in the same layer. After the last one, the layer closes from the
  // message's call-back.
  if (client().mainTask.hasTask) return showTask();
  Utility::showConfirmCallFun(word("warningWord.plist", "main_task_finish"), {*this, &MainTaskLayer::handleClose});
}
