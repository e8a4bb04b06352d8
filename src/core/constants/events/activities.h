/*
 * Declares the bus events of the daily and seasonal activities, from login rewards to day tasks.
 * All of them are `Event<>`: a listener learns that something happened but not what changed, and
 * has to get the details elsewhere. Being inline constexpr, each is one object shared by the whole
 * program, however many sources include the header.
 */
#pragma once

#include "core/event.h"

namespace event {

// Activities
inline constexpr Event<> loginReward{"loginreward"};
inline constexpr Event<> cardGet{"card_get"};
inline constexpr Event<> cardDraw{"card_draw"};
inline constexpr Event<> questionGet{"question_get"};
inline constexpr Event<> questionAnswer{"question_answer"};
inline constexpr Event<> refreshTurnInfo{"refresh_turn_info"};
inline constexpr Event<> refreshDivineButtons{"refresh_divine_buttons"};
inline constexpr Event<> refreshTurnNotice{"refresh_turn_notice"};
inline constexpr Event<> turnDivineSucceed{"turn_divine_succeed"};
// With no payload to tell the outcome, success and failure are two events; a screen that waits for
// the end of a divination has to listen for both.
inline constexpr Event<> turnDivineFail{"turn_divine_fail"};
inline constexpr Event<> turnGetReward{"turn_get_reward"};
inline constexpr Event<> turnClose{"turn_close"};  ///< the lucky wheel was closed by its button
inline constexpr Event<> refreshActivityList{"refresh_activity_list"};
inline constexpr Event<> initActivityContent{"init_activity_content"};
inline constexpr Event<> refreshActivityContent{"refresh_activity_content"};
inline constexpr Event<> activitiReceiveFail{"activiti_receive_fail"};
inline constexpr Event<> activityMonthCard{"activity_month_card"};
inline constexpr Event<> getActivityMonthCard{"get_activity_month_card"};
inline constexpr Event<> refreshActivityMonthCard{"refresh_activity_month_card"};
// The second month card has its own set of events, since no payload says which card is meant. The
// sets differ: the first card has a refresh event, this one a buy event.
inline constexpr Event<> activityMonthCard2{"activity_month_card2"};
inline constexpr Event<> buyActivityMonthCard2{"buy_activity_month_card2"};
inline constexpr Event<> getActivityMonthCard2{"get_activity_month_card2"};
// The check-in texts keep a capital inside, as in "checkin_getInfo", so an all-lowercase spelling
// is a different text.
inline constexpr Event<> checkInGetInfo{"checkin_getInfo"};
inline constexpr Event<> checkInSign{"checkin_sign"};
inline constexpr Event<> checkInAgSign{"checkin_agSign"};
inline constexpr Event<> checkInRecRew{"checkin_recRew"};
inline constexpr Event<> eatGiveHpCd{"eat_giveHpCd"};
inline constexpr Event<> refreshTree{"refresh_tree"};
inline constexpr Event<> refreshTreeInfo{"refresh_tree_info"};
inline constexpr Event<> refreshTreeNotice{"refresh_tree_notice"};
inline constexpr Event<> refreshTreeReward{"refresh_tree_reward"};
inline constexpr Event<> treeWater{"tree_water"};
inline constexpr Event<> treeWish{"tree_wish"};
inline constexpr Event<> dayTaskGetInfo{"day_task_getinfo"};
inline constexpr Event<> dayTaskRec{"day_task_rec"};

}  // namespace event
