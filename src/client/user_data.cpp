#include "client/activity/activity.h"
#include "client/amulet/amulet.h"
#include "client/cache/mailbox.h"
#include "client/cache/notices.h"
#include "client/chat/chat.h"
#include "client/client.h"
#include "client/client_msg.h"
#include "client/friends/friends.h"
#include "client/league/league.h"
#include "client/mail/mail.h"
#include "client/main_task/main_task.h"
#include "client/mercenary/mercenary.h"
#include "client/player/player.h"
#include "client/rooms/rooms.h"
#include "client/slave/slave.h"
#include "client/tree/tree.h"
#include "client/turn/turn.h"
#include "client/turn/turn_values.h"
#include "client/tutorial/tutorial_values.h"

void ClientDelegate::clearUserData() {
  // What only grows, or is fetched only while it is missing, would otherwise pass from one role to the next.
  chat = {};
  mail = {};
  turn = {};
  tree = {};
  friends = {};
  league = {};
  slave = {};
  amulet = {};
  mainTask = {};
  activity.activities.clear();
  activity.clearActivityBaseInfoList();
  player.levelUpRewards.clear();
  mercenary = {.merpos = mercenary.merpos, .teampos = mercenary.teampos};
  rooms.serverRoomMercenaryStale = true;
  clientMsg().itemCounts.clear();

  g_turn_iType = 0;
  g_turn_isNeedInit = true;
  g_sys_isTeaching = false;
  g_sys_isStopTeach = false;

  forgetStageChoice();

  DataBase::readAllPopupNoticeList();
  DataBase::readNotice();
  DataBase::readAllTurnNotice();
  DataBase::readMyAllTurnReward();
  DataBase::readAllMail();
}
