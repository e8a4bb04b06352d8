#pragma once

#include <array>
#include <string_view>

#include "client/main_task/main_task.h"
#include "screens/home/tutorial/task_view_change_core.h"
#include "ui/screen/ui_layer.h"

class ActionSprite;
class ScrollList;

/// The main task: what the server asks of the player now, with its progress and rewards. Its button claims a finished
/// task, or leads to where the task is done.
class MainTaskLayer : public UILayer {
 public:
  /// What the button glows with once the task's rewards can be claimed, and the frame of a reward.
  static constexpr std::string_view readyEffect = "ui-jiangli.act", rewardFrame = "ui_bag/skill-kuang2.png";

  bool init() override;
  void handleClose() override;

  void onBtnTask();
  static void showFinishTips();

 private:
  void onCleanUp() override;

  void showTask();
  void showProgress(int done, int needed);
  void showReward(Node& slot, const MainTaskReward& reward);
  void event_checkBoxInfo();
  void event_next();

  ScrollList* description_ = nullptr;
  std::array<Node*, 3> slots_{};
  ActionSprite* readyEffect_ = nullptr;
  TaskViewChangeCore jumps_;
};
