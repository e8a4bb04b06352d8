/*
 * Answers the layout file's name for a scene or a pop-up, with one switch statement for each kind
 * of id. Many names are fixed; a few are chosen by the route table's switches, which are read anew
 * at each call, so the same id can give another name once they change. No file is opened here and
 * nothing is remembered: the caller gets a string of its own, which is empty for an id without a
 * case.
 */
#include "ui/router/layout_files.h"

#include <fmt/format.h>

#include "core/state/fight_flags.h"
#include "ui/router/route_table.h"

namespace {

// The view that it returns points to a literal, so it outlives the call and the switches that were
// passed in.
std::string_view skillLayout(const RouteSwitches& switches) {
  // Tested first, so it wins over `skillResist`: with both on the answer is "skill-3.map", with
  // `skillResist` alone "skill -2.map", and with neither "skill.map".
  if (switches.teamSkills) return "skill-3.map";
  return switches.skillResist ? "skill -2.map" : "skill.map";
}

}  // namespace

// Not interchangeable with the lookup for pop-ups, even where the names match: Friend gives
// "home.map" here, but "friend.map" there.
std::string Utility::getMapFileWithScene(SceneId id) {
  using enum SceneId;
  switch (id) {
    case Home:
    case RoleList:
    case TrainRoom:
    case Slave:
    case Friend:
    case Mercenary: return "home.map";
    case Atlas:
    case AtlasLevel: return "atlas.map";
    case Arena: return "arena.map";
    case TrialTower: return "trialtower.map";
    case League: return "league_main.map";
    case LeagueRank: return "league_rank.map";
    case MainMenu: return "mainmenu.map";
    case Tour: return "world_bg1.map";
    case Risk: return "risk.map";
    case TourServer: return "tour_server_bg.map";
    case ChalTour: return "fight16.map";
    case ArenaNew: return "arena - new1.map";
    case Manor: return "manor.map";
    case Door: return "door.map";
    // The same switch also changes the skill pop-up's layout, but `teamSkills` has no say here:
    // with both on, the battle uses "fight -2.map" and the skill pop-up "skill-3.map".
    case Battle: return routeTable().switches().skillResist ? "fight -2.map" : "fight.map";
    // Takes None and scenes such as Bag or Shop. A scene newly added to the list lands here too,
    // without an error, until it gets a case.
    default: return {};
  }
}

std::string Utility::getMapFileWithLayer(LayerId id) {
  // Copied once, so that the whole call decides by one state of the switches.
  const RouteSwitches switches = routeTable().switches();
  using enum LayerId;
  switch (id) {
    case BattleBackground: return fmt::format("fight_bg{}.map", g_iCurBattleBg + 1);
    case Bag: return switches.archOpen ? "bag - 2.map" : "bag.map";
    // A view does not turn into a string by itself, as the literals in the other cases do.
    case Skill: return std::string(skillLayout(switches));
    case Forge: return switches.gemFuse ? "forge_new2.map" : "forge_new.map";
    case LeagueWarRace: return switches.newLeague ? "league_war_race -new.map" : "league_war_race.map";
    case Charge: return switches.present ? "friend-new-1.map" : "charge.map";

    case Shop: return "shop.map";
    case ItemShop: return "itemshop.map";
    case LeagueRank: return "league_rank.map";
    case LeagueCreate: return "league_create.map";
    case LeagueEgg: return "league_egg.map";
    case LeagueWarEnter: return "league_war_enter.map";
    case LeagueSpring: return "league_spring.map";
    case LeagueRefine: return "league_refine.map";
    case LeagueDrum: return "league_drum.map";
    case LeagueShowInfo: return "league_check.map";
    case LeagueSetting: return "league_setting.map";
    case Treasure: return "treasure.map";
    case TourMain: return "world_race.map";
    case TourEnter: return "world_enter1.map";
    case TrainRoom: return "trainroom.map";
    case Convert: return "convert.map";
    case ConvertSetGold: return "convert_set_gold.map";
    case ConvertSetDesCoat: return "convert_set_descoat.map";
    case Slave: return "slave.map";
    case RiskBoostQueue: return "risk_queue.map";
    case Friend: return "friend.map";
    case Mail: return "mail.map";
    case Mercenary: return "mercenary.map";
    case MercenaryTeam: return "mercenary_team.map";
    case Vip: return "vip_new.map";
    case LevelUp: return "levelup1.map";
    case FirstCharge: return "firstcharge.map";
    case Feedback: return "feedback.map";
    case LoginReward: return "login_reward.map";
    case UnlockInfo: return "unlock_function.map";
    case Notice: return "notice-new - big.map";
    case Helper: return "helper.map";
    case ExGold: return "exgold.map";
    case ExGoldBatch: return "exgold_batch.map";
    case ExchangeShop: return "exchange_shop.map";
    case TourServerMain: return "tour_server_main.map";
    case TourServerRace: return "tour_server_race.map";
    case TourServerTeam: return "tour_server_team.map";
    case Card: return "activity_card.map";
    case Question: return "activity_question.map";
    case ChalTourBox: return "fight16_box.map";
    case ChalTourBuff: return "fight16_buff.map";
    case ChalTourRank: return "fight16_rank.map";
    case ForgeChooseGem: return "forge_choose_gem.map";
    case Turn: return "roulette.map";
    case Star: return "star.map";
    case Decompose: return "star_decompose.map";
    case Achieve: return "achieve.map";
    case Activity: return "activity_main.map";
    case Checkin: return "activity_qiandao.map";
    case MainTask: return "renwu.map";
    case MonthCard: return "activity_monthCard.map";
    case ActivityEat: return "activity_eat.map";
    case DailyTasks: return "activity_renwu2.map";
    case ArenaAppellation: return "arena_chengwei.map";
    case Henshin: return "paopao.map";
    case Carnival: return "carnival.map";
    case CarnivalLevel: return "atlas-holiday.map";
    case WishingTree: return "wish.map";
    case DefCoast: return "haian.map";
    case DefCoastLeaInfo: return "tiaozhanxinxi.map";
    case DefCoastBatReport: return "zhankuang.map";
    case DefCoastGetReward: return "canyujiangli.map";
    case DefCoastEnemyTeamOption: return "haiandiqing.map";
    case DefCoastFactory: return "jixiegongchang.map";
    case DefCoastShop: return "chejianshangdian.map";
    case DefCoastMechaInfo: return "jijiachejian.map";
    case DefCoastMechaRepair: return "xiufu.map";
    case DefCoastMechaUpgrade: return "peijianshengji.map";
    case DefCoastMechaTrain: return "xuanlianxuanze.map";
    case ArchMain: return "tomb-1.map";
    case ArchRoomList: return "tomb-2.map";
    case ArchRoom: return "tomb-3.map";
    case ArchRescue: return "tom-3-2-xunzhao.map";
    case ArchConfigTeam: return "tom-3-2-peizhi.map";
    case ArchViewEnemy: return "tom-3-2-chakan.map";
    case ArchCheck: return "tomb-4.map";
    case ArchShop: return "tomb_exchange_shop.map";
    case Auction: return "auction.map";
    case AuctionBid: return "auction_up.map";
    case AuctionLastInfo: return "auction_last_info.map";
    case ManorAll: return "manor_all.map";
    case ManorLeague: return "manor_league.map";
    case ManorUserList: return "manor_userlist.map";
    case DoorGate: return "door_gate.map";
    case CoatEvoAttr: return "coatevo_attr.map";
    // Home, Manor and Door end here as pop-ups, though the scenes of those names have a file.
    default: return {};
  }
}
