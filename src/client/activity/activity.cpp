#include "client/activity/activity.h"

#include <optional>

Found<ActivityBaseInfo> ActivityState::getActivityBaseInfoById(int id, int type) const {
  for (const ActivityBaseInfo& info : activityBaseInfos) {
    if (info.id == id && (type == 0 || info.type == type)) return info;
  }
  return std::nullopt;
}
