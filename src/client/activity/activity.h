#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/items/rewards.h"
#include "client/lookup.h"
#include "client/model_state.h"

/// An entry of the list of running activities.
struct Activity {
  int id = 0;
  int type = 0;  ///< 1 to 13 have a description; from 101 they are features of their own
  std::string name;
  int icon = 0;
};

/// One line of an activity: a reward step, an offer or a recipe.
struct ActivityDetail {
  int detid = 0;
  int iapid = 0;  ///< the product to buy
  int money = 0;  ///< its price or threshold
  int currency = 0;
  int cnt = 0, max = 0;  ///< times taken, and allowed
  bool rec = false;      ///< its reward can be claimed now
  int need = 0;

  // A price that drops as more people join.
  int cur = 0;
  int nextpeo1 = 0, nextpeo2 = 0;
  int nextpri = 0;

  std::vector<ActivityItem> items;
};

/// The stake of the betting activity.
struct ActivityMammonInfo {
  int up = 0;
  int bet = 0;
  int cnt = 0;
  int dia = 0;
};

/// The description of an activity.
struct ActivityBaseInfo {
  static constexpr int mammonType = 2;

  int id = 0;
  int type = 0;
  int time = 0;  ///< seconds left
  std::string desc;
  std::vector<ActivityDetail> details;  ///< of every type but the betting one
  ActivityMammonInfo mammon;            ///< of the betting type
};

/// The month card that is bought in the store.
struct MonthCardState {
  int rec = 0;    ///< the state of today's reward
  int time2 = 0;  ///< time left
};

/// The month cards that are earned by buying diamonds.
struct MonthCard2 {
  std::vector<int> diamonds;  ///< needed for each card
  std::vector<int> golds;     ///< each card's daily reward
  int diamond = 0;            ///< counted so far
  int type = 0;               ///< the card held; -1 for none
  int time = 0;               ///< seconds left
  bool rec = false;           ///< today's reward was collected
};

/// A line of an activity that the player has asked for, from the request until its answer has been shown.
struct ActivityClaim {
  int activityId = 0;
  int detid = 0;
  /// The answer granted it, and the line is to play its reward.
  bool granted = false;
};

/// A request of a shared activity, whose replies reach everybody who has it open.
enum class ActivityRequest { None = -1, Drop = 1, ReceiveDrop = 2, Reserve = 3, PanicBuy = 4 };

struct ActivityState : ModelState {
  std::vector<Activity> activities;
  std::vector<ActivityBaseInfo> activityBaseInfos;  ///< those opened since the login
  MonthCardState monthCardState;
  MonthCard2 monthCard2;
  /// The player's own claim. Another player's in a shared activity, or a refresh for any other reason, plays nothing.
  std::optional<ActivityClaim> myClaim;
  /// The type of activity that the list was asked to open at; -1 for the events screen's own choice.
  int iDefaultType = -1;
  /// The player's own request in a shared activity awaits its reply, and which request it is; the request functions
  /// record it.
  bool isMyGet = false;
  ActivityRequest myGetType = ActivityRequest::None;

  /// Type 0 stands for any.
  Found<ActivityBaseInfo> getActivityBaseInfoById(int id, int type = 0) const;
  Found<ActivityBaseInfo> getActivityBaseInfoByType(int type) const {
    return copyBy(activityBaseInfos, &ActivityBaseInfo::type, type);
  }
  void clearActivityBaseInfoList() { activityBaseInfos.clear(); }
};

/// What the player asks to claim in an activity, for its reply to play where it was asked; forgotten when another
/// activity is chosen, on a refusal, and once a granted claim has played (`onlyGranted`).
void recordActivityClaim(ActivityClaim claim);
void dropActivityClaim(bool onlyGranted = false);
/// No request of a shared activity awaits its reply any more: another activity is chosen, or one was refused.
void forgetMyActivityRequest();
