#pragma once

#include <vector>

#include "battle/timeline/action_ani.h"
#include "core/engine_names.h"

/// One clip on the timeline. Its node is known only by tags, so the timeline can be played again on rebuilt nodes.
struct EmhActionData {
  /// From the root down.
  std::vector<int> tagPath;
  ActionAniPtr animation;
  /// Seconds from the start of the step.
  float delay = 0;
  bool isPlay = false;

  /// Starts the clip, the first time only. When its node is gone, it is passed over.
  void runWithRoot(Node* root);
};

/// The clock of a battle: steps of clips, played one after another. A step lasts until its last clip has had its time;
/// nothing is ever stopped.
class EmhActionManage {
 public:
  static EmhActionManage& sharedActionManage();

  /// Tags must be unique among siblings on the way from here to every node that gets a clip.
  void setRootNode(Node* root) { root_ = root; }

  /// Opens a new step for the clips that are added from now on.
  void proceed() { steps_.emplace_back(); }
  /// Adds a clip to the last step. A null clip or node, or a node that is not under the root, adds nothing.
  void addCurrentAction(const Node* node, ActionAniPtr animation, float delay);

  /// False once the timeline has run out. The call that opens a step starts nothing.
  bool runActionAni(float seconds);
  bool isCurrentDone() const { return stepsOpened_ == 0 || elapsed_ > stepLength_; }
  bool isRunOut() const { return stepsOpened_ == steps_.size() && isCurrentDone(); }

  /// Goes back to before the first step.
  void replay();
  /// Drops every step; the root stays.
  void clear();

 private:
  using Step = std::vector<EmhActionData>;

  void openNextStep();
  void startDueClips();

  std::vector<Step> steps_;
  /// The last of them is the running one.
  std::size_t stepsOpened_ = 0;
  float stepLength_ = 0;
  float elapsed_ = 0;
  Handle<Node> root_;
};

inline EmhActionManage& timeline() { return EmhActionManage::sharedActionManage(); }
