#include <utility>

#include "client/activity/activity.h"
#include "client/amulet/amulet.h"
#include "client/cache/mailbox.h"
#include "client/cache/notices.h"
#include "client/chat/chat.h"
#include "client/client.h"
#include "client/friends/friends.h"
#include "client/items/items.h"
#include "client/league/league.h"
#include "client/mail/mail.h"
#include "client/main_task/main_task.h"
#include "client/mercenary/mercenary.h"
#include "client/player/player.h"
#include "client/rooms/rooms.h"
#include "client/session/session.h"
#include "client/slave/slave.h"
#include "client/tree/tree.h"
#include "client/turn/turn.h"
#include "client/tutorial/tutorial.h"
#include "core/state/app_flags.h"

namespace {

/// What is fetched only while it is missing, or shown before it is fetched, and would pass from one role to the next.
void forgetOtherRole(ClientDelegate& model) {
  model.friends = {};
  model.league = {};
  model.slave = {};
  model.amulet = {};
  model.mercenary = {};
  model.rooms = {};
  model.player.levelUpRewards.clear();
  ::model().items.itemCounts.clear();
}

}  // namespace

void ClientDelegate::clearUserData() {
  // A reconnection enters the same role again, perhaps in the middle of a battle that returns to a feature's screen.
  const std::pair role(session.loginServerId, session.iCurUid);
  if (std::exchange(session.roleInModel, role) != role) forgetOtherRole(*this);

  chat = {};
  mail = {};
  turn = {};
  tree = {};
  mainTask = {};
  activity.activities.clear();
  activity.clearActivityBaseInfoList();
  activity.myClaim.reset();

  tutorial.isTeaching = false;
  tutorial.isStopTeach = false;

  forgetStageChoice();

  DataBase::readAllPopupNoticeList();
  DataBase::readNotice();
  DataBase::readAllTurnNotice();
  DataBase::readMyAllTurnReward();
  DataBase::readAllMail();
}
