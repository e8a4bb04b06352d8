#pragma once

#include <array>
#include <string>

#include "client/model_state.h"

/// A reward of the main task; -1 throughout for none.
struct MainTaskReward {
  int rew = -1;  ///< item id
  int qty = -1;
  int icon = -1;
  int nid = -1;  ///< name id
};

struct MainTaskInfo : ModelState {
  /// The target type of a task that is done in the trial tower.
  static constexpr int towerTarget = 19;

  bool hasTask = false;        ///< false once all are done
  bool needInit = true;        ///< none has been received since the login
  bool jumpPending = false;    ///< the task is leading the player to the forge, a stage or the tower
  bool finishPending = false;  ///< the notice that it is done waits for the battle to end
  bool finishTipNow = false;   ///< an automatic tower fight has no battle to wait for
  bool panelOpen = false;

  std::string tit;   ///< title
  std::string con1;  ///< description while it runs
  std::string con2;  ///< and once it is done
  std::string tar;   ///< its target, in words
  int tartype = -1;
  int param = 0;  ///< the stage or chapter that it is about
  int step = 0;
  int cnt1 = -1, cnt2 = -1;  ///< done and needed; -1 when it does not count
  bool fin = false;
  std::array<MainTaskReward, 2> rewards{};
};
