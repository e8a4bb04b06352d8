#include "game/replies.h"

#include "handlers/activity_replies.h"
#include "handlers/auction_replies.h"
#include "handlers/card_replies.h"
#include "handlers/day_task_replies.h"
#include "handlers/main_task_replies.h"
#include "handlers/month_card_replies.h"
#include "handlers/question_replies.h"
#include "handlers/sign_replies.h"
#include "handlers/tree_replies.h"
#include "handlers/turn_replies.h"

void addAllReplies(ReplyTable& table) {
  // One line a feature, in alphabetical order.
  addAuctionReplies(table);
  addMainTaskReplies(table);
  addCardReplies(table);
  addQuestionReplies(table);
  addTurnReplies(table);
  addTreeReplies(table);
  addSignReplies(table);
  addDayTaskReplies(table);
  addMonthCardReplies(table);
  addActivityReplies(table);
}
