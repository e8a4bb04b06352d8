/*
 * Looks a mercenary up by user id in one of three separate lists: friends, system offer or team
 * offer.
 */
#include "client/mercenary/mercenary_queries.h"

#include "client/client.h"
#include "client/friends/friends.h"
#include "client/mercenary/mercenary.h"

namespace Utility {

Found<LUser> getMercenaryWithUid(int uid) { return model().friends.getBuddyById(uid); }

Found<LUser> getSysMercenaryWithUid(int uid) {
  // Searches the mercenaries on offer, not the hired slots, and answers an empty result when the
  // id is not among them.
  return copyBy(model().mercenary.sysMercenaryInfo.list, &LUser::id, uid);
}

Found<LUser> getTeamMercenaryWithUid(int uid) { return copyBy(model().mercenary.teamInfo.list, &LUser::id, uid); }

}  // namespace Utility
