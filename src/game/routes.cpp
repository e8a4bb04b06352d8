/*
 * Fills one RouteTable with the routes of all the features listed here, from battle and startup to
 * the single screens. Each feature's function receives the same table by reference and adds to it
 * in turn. A new feature needs its include and its call here, since a header alone registers
 * nothing.
 */
#include "game/routes.h"

#include "app/comnet_server_layer.h"
#include "battle/battle_routes.h"
#include "screens/adventure/atlas/atlas_routes.h"
#include "screens/adventure/boss/boss_routes.h"
#include "screens/adventure/carnival/carnival_routes.h"
#include "screens/adventure/chaltour/chaltour_routes.h"
#include "screens/adventure/coast/coast_routes.h"
#include "screens/adventure/door/door_routes.h"
#include "screens/adventure/risk/risk_routes.h"
#include "screens/adventure/tomb/tomb_routes.h"
#include "screens/adventure/tower/tower_routes.h"
#include "screens/competition/arena/arena_routes.h"
#include "screens/competition/slave/slave_routes.h"
#include "screens/competition/tour/tour_routes.h"
#include "screens/growth/coat/coat_routes.h"
#include "screens/growth/henshin/henshin_routes.h"
#include "screens/growth/mercenary/mercenary_routes.h"
#include "screens/growth/pet/pet_routes.h"
#include "screens/growth/skill/skill_routes.h"
#include "screens/growth/soul/soul_routes.h"
#include "screens/growth/star/star_routes.h"
#include "screens/growth/totem/totem_routes.h"
#include "screens/growth/training/training_routes.h"
#include "screens/growth/treasure/treasure_routes.h"
#include "screens/home/bag/bag_routes.h"
#include "screens/home/convert/convert_routes.h"
#include "screens/home/details/details_routes.h"
#include "screens/home/forge/forge_routes.h"
#include "screens/home/hub/hub_routes.h"
#include "screens/home/tutorial/tutorial_routes.h"
#include "screens/shop/shop_routes.h"
#include "screens/social/auction/auction_routes.h"
#include "screens/social/chat/chat_routes.h"
#include "screens/social/friends/friend_routes.h"
#include "screens/social/league/league_routes.h"
#include "screens/social/mail/mail_routes.h"
#include "screens/social/manor/manor_routes.h"
#include "startup/startup_routes.h"
#include "widgets/dialogs/dialog_routes.h"

void addAllRoutes(RouteTable& table) {
  // One line a feature, in alphabetical order.
  addArenaRoutes(table);
  addAtlasRoutes(table);
  addAuctionRoutes(table);
  addBagRoutes(table);
  addBattleRoutes(table);
  addBossRoutes(table);
  addCarnivalRoutes(table);
  addChaltourRoutes(table);
  addChatRoutes(table);
  addCoastRoutes(table);
  addCoatRoutes(table);
  // No header here is named for connections. The one include that does not follow the pattern of
  // the others is app/comnet_server_layer.h, which is the place to look for this declaration.
  addConnectionRoutes(table);
  addConvertRoutes(table);
  addDetailsRoutes(table);
  addDialogRoutes(table);
  addDoorRoutes(table);
  addForgeRoutes(table);
  addFriendRoutes(table);
  addHenshinRoutes(table);
  // Routes and replies do not pair up: the hub, details and tutorial have a line here but none in
  // addAllReplies, and the league has one call here against three there.
  addHubRoutes(table);
  addLeagueRoutes(table);
  addMailRoutes(table);
  addManorRoutes(table);
  addMercenaryRoutes(table);
  addPetRoutes(table);
  addRiskRoutes(table);
  addShopRoutes(table);
  addSkillRoutes(table);
  addSlaveRoutes(table);
  addSoulRoutes(table);
  addStarRoutes(table);
  addStartupRoutes(table);
  // Neighbours here may live far apart: the headers of tomb, totem, tour and tower are under
  // adventure, growth, competition and adventure again, because the includes are sorted by folder.
  addTombRoutes(table);
  addTotemRoutes(table);
  addTourRoutes(table);
  addTowerRoutes(table);
  addTrainingRoutes(table);
  addTreasureRoutes(table);
  addTutorialRoutes(table);
}
