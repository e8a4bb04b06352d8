/*
 * Fills one ReplyTable with the reply handlers of all the features listed here. The table is
 * passed by reference from one feature's function to the next, and nothing is returned or kept, so
 * whatever a feature registers has to be in the table when its own call ends. A feature joins by
 * hand, with an include and a call.
 */
#include "game/replies.h"

#include "handlers/account_replies.h"
#include "handlers/activity_replies.h"
#include "handlers/allowance_replies.h"
#include "handlers/amulet_replies.h"
#include "handlers/arch/arch_replies.h"
#include "handlers/arena_new_replies.h"
#include "handlers/arena_replies.h"
#include "handlers/atlas_replies.h"
#include "handlers/auction_replies.h"
#include "handlers/bag_replies.h"
#include "handlers/buff_replies.h"
#include "handlers/card_replies.h"
#include "handlers/chaltour_replies.h"
#include "handlers/chat_replies.h"
#include "handlers/coast/coast_replies.h"
#include "handlers/coat_replies.h"
#include "handlers/craft_replies.h"
#include "handlers/day_task_replies.h"
#include "handlers/door_replies.h"
#include "handlers/fights/duel_replies.h"
#include "handlers/fights/record_replies.h"
#include "handlers/forge_replies.h"
#include "handlers/friend_replies.h"
#include "handlers/henshin_replies.h"
#include "handlers/item_info_replies.h"
#include "handlers/league/league_replies.h"
#include "handlers/lottery_replies.h"
#include "handlers/mail_replies.h"
#include "handlers/main_task_replies.h"
#include "handlers/manor_replies.h"
#include "handlers/mercenary_replies.h"
#include "handlers/month_card_replies.h"
#include "handlers/pet_replies.h"
#include "handlers/player_replies.h"
#include "handlers/purchase_replies.h"
#include "handlers/question_replies.h"
#include "handlers/risk_replies.h"
#include "handlers/rooms/room_replies.h"
#include "handlers/rooms/server_room_replies.h"
#include "handlers/shop_replies.h"
#include "handlers/sign_in_replies.h"
#include "handlers/sign_replies.h"
#include "handlers/skill_replies.h"
#include "handlers/slave_replies.h"
#include "handlers/soul_replies.h"
#include "handlers/star_replies.h"
#include "handlers/tour_replies.h"
#include "handlers/tower_replies.h"
#include "handlers/training_replies.h"
#include "handlers/tree_replies.h"
#include "handlers/turn_replies.h"
#include "handlers/wizard_replies.h"

// Leaving a call out still compiles and links; the feature's handlers are then simply not added
// here. A call whose function is not defined fails at the link.
void addAllReplies(ReplyTable& table) {
  // One line a feature, in alphabetical order.
  addAccountReplies(table);
  addActivityReplies(table);
  addAllowanceReplies(table);
  addAmuletReplies(table);
  addArchReplies(table);
  // The order goes by the whole function name, so ArenaNew stands before Arena, and SignIn before
  // Sign further down.
  addArenaNewReplies(table);
  addArenaReplies(table);
  addAtlasReplies(table);
  addAuctionReplies(table);
  addBagReplies(table);
  addBuffReplies(table);
  addCardReplies(table);
  addChaltourReplies(table);
  addChatReplies(table);
  addCoastReplies(table);
  addCoatReplies(table);
  addCraftReplies(table);
  addDayTaskReplies(table);
  addDoorReplies(table);
  addDuelReplies(table);
  addForgeReplies(table);
  addFriendReplies(table);
  addHenshinReplies(table);
  addItemInfoReplies(table);
  // The league is split over three functions, yet has one header above, so counting includes does
  // not tell how many calls there should be.
  addLeagueActivityReplies(table);
  addLeagueDirectoryReplies(table);
  addLeagueMemberReplies(table);
  addLotteryReplies(table);
  addMailReplies(table);
  addMainTaskReplies(table);
  addManorReplies(table);
  addMercenaryReplies(table);
  addMonthCardReplies(table);
  addPetReplies(table);
  addPlayerReplies(table);
  addPurchaseReplies(table);
  addQuestionReplies(table);
  // The includes are sorted by path and the calls by function name. The header of this one
  // therefore stands beside the duel header in handlers/fights, far from its neighbours here.
  addRecordReplies(table);
  addRiskReplies(table);
  addRoomReplies(table);
  addServerRoomReplies(table);
  addShopReplies(table);
  addSignInReplies(table);
  addSignReplies(table);
  addSkillReplies(table);
  addSlaveReplies(table);
  addSoulReplies(table);
  addStarReplies(table);
  addTourReplies(table);
  addTowerReplies(table);
  addTrainingReplies(table);
  addTreeReplies(table);
  addTurnReplies(table);
  addWizardReplies(table);
}
