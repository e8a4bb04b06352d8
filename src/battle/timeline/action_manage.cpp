/*
 * Plays steps of clips against the seconds that its caller passes in. Clips join the last step
 * while the timeline is built; each tick then either opens the next step or moves the current one
 * on and starts the clips whose delay has passed. A node is looked up by its tag path at the
 * moment its clip is due.
 */
#include "battle/timeline/action_manage.h"

#include <algorithm>
#include <utility>

#include "core/node_geometry.h"
#include "platform/engine/base/service.h"

void EmhActionData::runWithRoot(Node* root) {
  if (std::exchange(isPlay, true)) return;
  const ActionAniPtr clip = animation;  // outlives this entry, should the clip clear the timeline
  if (Node* node = Utility::getNodeByTag(root, tagPath)) clip->runAnimationBy(*node);
}

EmhActionManage& EmhActionManage::sharedActionManage() { return engine::service<EmhActionManage>(); }

void EmhActionManage::addCurrentAction(const Node* node, ActionAniPtr animation, float delay) {
  std::vector<int> tagPath;
  // Climbing from the node puts each tag in front, which gives the order from the root down.
  // Ending on null means that the root was never met.
  for (; node && node != root_.get(); node = node->parent()) tagPath.insert(tagPath.begin(), node->tag());
  if (!node || !animation) return;

  if (steps_.empty()) proceed();
  steps_.back().push_back({std::move(tagPath), std::move(animation), delay});
}

bool EmhActionManage::runActionAni(float seconds) {
  if (isRunOut()) return false;
  if (isCurrentDone()) {
    openNextStep();
  } else {
    elapsed_ += seconds;
    startDueClips();
  }
  return true;
}

void EmhActionManage::openNextStep() {
  stepLength_ = elapsed_ = 0;
  for (const EmhActionData& entry : steps_[stepsOpened_]) {
    // A clip with delay 0.5 and time 1 keeps the step open for at least 1.5 seconds.
    stepLength_ = std::max(stepLength_, entry.delay + entry.animation->time());
  }
  ++stepsOpened_;
}

void EmhActionManage::startDueClips() {
  // By index, because a clip may add to the timeline or clear it.
  for (std::size_t index = 0; stepsOpened_ > 0 && index < steps_[stepsOpened_ - 1].size(); ++index) {
    EmhActionData& entry = steps_[stepsOpened_ - 1][index];
    if (elapsed_ >= entry.delay) entry.runWithRoot(root_.get());
  }
}

void EmhActionManage::replay() {
  for (Step& step : steps_) {
    for (EmhActionData& entry : step) entry.isPlay = false;
  }
  stepsOpened_ = 0;
  stepLength_ = elapsed_ = 0;
}

void EmhActionManage::clear() {
  steps_.clear();
  // With no steps left this just zeroes the counters; a stale count would index into the emptied
  // list.
  replay();
}
