/*
 * Looks up activity descriptions and keeps or drops the player's pending claim and request.
 */
#include "client/activity/activity.h"

#include <optional>

#include "client/client.h"

Found<ActivityBaseInfo> ActivityState::getActivityBaseInfoById(int id, int type) const {
  for (const ActivityBaseInfo& info : activityBaseInfos) {
    if (info.id == id && (type == 0 || info.type == type)) return info;
  }
  return std::nullopt;
}

// A new claim replaces the one before, granted or not.
void recordActivityClaim(ActivityClaim claim) { model().activity.myClaim = claim; }

void forgetMyActivityRequest() {
  model().activity.isMyGet = false;
  model().activity.myGetType = ActivityRequest::None;
}

// With `onlyGranted`, a claim that still awaits its answer stays; otherwise it goes in any case.
void dropActivityClaim(bool onlyGranted) {
  std::optional<ActivityClaim>& claim = model().activity.myClaim;
  if (!onlyGranted || (claim && claim->granted)) claim.reset();
}
