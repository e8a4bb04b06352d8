/*
 * Holds the one table that says, for each feature, when it may be entered, what opens it, where it
 * stands on the home screen and how its opening is announced. Rows point to their level, to the
 * function that tells whether the feature is offered and to the one that opens it, so a query sees
 * the state of that moment. The gate checks the level first, then the offer. Turn shows each step:
 * below its level comes turn_lv_limit, at the level with the switch off comes not_open, and
 * otherwise the pop-up opens.
 */
#include "client/features/feature_table.h"

#include "client/client.h"
#include "client/features/feature_doors.h"
#include "client/player/system_buff.h"
#include "client/shop/shop.h"
#include "core/config/activities.h"
#include "core/config/adventure.h"
#include "core/config/arena.h"
#include "core/config/equipment.h"
#include "core/config/growth.h"
#include "core/config/pet.h"
#include "core/config/risk.h"
#include "core/config/slave.h"
#include "core/config/soul.h"
#include "core/state/app_flags.h"

namespace {

using namespace featureDoor;
using enum PopupOpenStyle;
using When = FeatureUnlock::When;

// Rows take a pointer to a level, so even a fixed one needs an object that lasts as long as the
// table. A building without a level of its own falls back to the feature's, and these constants
// override that. The arena's building shows from level 1 while its gate waits for
// g_arena_iReqLevel, so a player below that sees it and gets arena_lv_limit on entering. The
// carnival's building shows at any level in the same way. Leaving out the override would hide both
// buildings until the feature's level is reached.
constexpr int anyLevel = 0, firstLevel = 1;
// Fixed here, unlike the levels that the other rows take from the tuned values. It matters to the
// gate and not to the building, which has anyLevel: while the carnival is on, a player at level 29
// sees the building but gets carnival_lv_limit, and one at level 30 goes in.
constexpr int g_carnival_iReqLevel = 30;

// Makes a separate function for each switch of SystemBuff. The offered field is a plain function
// pointer and cannot carry along which switch to read, so the switch is fixed as a template
// argument: switchedOn<&SystemBuff::turn> and switchedOn<&SystemBuff::door> are two functions of
// the same signature. It takes bool members only; a setting that needs a comparison gets a
// function of its own, as carnivalIsOn does.
template <bool SystemBuff::*feature>
bool switchedOn() {
  // Read again at each call and never copied into the table, so a switch that changes while the
  // game runs takes effect at the next question. A screen that has already asked must ask again to
  // notice it.
  return model().systemBuff.*feature;
}
// Used by the Slave and Star rows. Both leave whenWithheld at Admit, so in a build without
// purchases their buildings disappear from the home screen, yet passesGate does not turn a caller
// away for that reason. A row that should also be closed at the gate needs Warn or Ignore, as Turn
// and Auction have.
bool buildHasPurchases() { return !g_isNoCharge; }
// The value is a number and not a switch: below 0 means off, while 0 already counts as on. So -1
// hides the building, and 0 or 3 shows it, whatever the player's level.
bool carnivalIsOn() { return model().systemBuff.actfb >= 0; }

// clang-format off
const FeatureInfo features[] = {
    {.feature = Feature::Treasure, .level = &g_treasure_iReqLevel, .levelWord = "treasure_lv_limit",
     .analytics = "click_lottery", .open = covering<LayerId::Treasure>,
     .building = {.node = "btn_treasure", .name = "lab_treasure"},
     .unlock = {{.type = UnlockFeature::Treasure, .title = "treasure", .description = "treasure2",
                 .picture = "home/home_lottery.png", .globeRotation = 50, .helpTypes = {13}}}},

    {.feature = Feature::Slave, .level = &g_slave_iReqLevel, .levelWord = "slave_lv_limit",
     .offered = buildHasPurchases, .analytics = "click_slave", .open = covering<LayerId::Slave>,
     .building = {.node = "btn_slave", .name = "lab_slave"},
     .unlock = {{.type = UnlockFeature::Slaves, .title = "slave", .description = "slave2",
                 .picture = "home/home_slave.png", .globeRotation = 45, .helpTypes = {8}}}},

    {.feature = Feature::Soul, .level = &g_soul_iReqLevel, .levelWord = "soul_lv_limit",
     .analytics = "click_soul", .open = covering<LayerId::SoulCreate>,
     .building = {.node = "btn_refiningsoul", .name = "lab_soul", .nameLevel = &firstLevel},
     .unlock = {{.type = UnlockFeature::Souls, .title = "soul", .description = "soul2",
                 .picture = "home/home_explore.png", .globeRotation = 30, .helpTypes = {9, 10}}}},

    {.feature = Feature::Pet, .level = &g_pet_iReqLevel, .levelWord = "pet_lv_limit",
     .analytics = "click_pet", .open = covering<LayerId::Pet>,
     .building = {.node = "btn_feedpet", .name = "lab_pet"},
     .unlock = {{.type = UnlockFeature::Pets, .title = "pet", .description = "pet2",
                 .picture = "home/home_pet.png", .globeRotation = 15, .helpTypes = {4}}}},

    {.feature = Feature::Training, .level = &g_train_iReqLevel, .levelWord = "train_lv_limit",
     .analytics = "click_train", .open = trainingRoom,
     .building = {.node = "btn_train", .sound = "trainroom.wav", .name = "lab_train"},
     .unlock = {{.type = UnlockFeature::Training, .title = "train", .description = "train2",
                 .picture = "home/home_train.png", .helpTypes = {12}}}},

    {.feature = Feature::Tower, .level = &g_tower_iReqLevel, .levelWord = "tower_lv_limit",
     .analytics = "click_tower", .open = tower,
     .building = {.node = "btn_tower", .sound = "tower.wav", .name = "lab_tower"},
     .unlock = {{.type = UnlockFeature::Tower, .title = "tower", .description = "tower2",
                 .picture = "home/home_tower.png", .pictureRotation = -5}}},

    {.feature = Feature::Arena, .level = &g_arena_iReqLevel, .levelWord = "arena_lv_limit",
     .analytics = "click_arena", .open = arena,
     .building = {.node = "btn_arena", .sound = "arena.wav", .level = &firstLevel, .name = "lab_arena"},
     .unlock = {{.type = UnlockFeature::Arena, .title = "arena", .description = "arena2",
                 .picture = "home/home_arena.png", .pictureScale = 0.6f, .helpTypes = {20}}}},

    {.feature = Feature::Risk, .level = &g_risk_iReqLevel, .levelWord = "risk_lv_limit",
     .analytics = "click_risk", .open = scene<SceneId::Risk>,
     .building = {.node = "btn_risk", .name = "lab_risk"},
     .unlock = {{.type = UnlockFeature::Risk, .title = "risk", .description = "risk2",
                 .picture = "home/home_risk.png", .globeRotation = -10, .helpTypes = {6}}}},

    {.feature = Feature::WorldWar, .level = &firstLevel, .analytics = "click_tour", .open = scene<SceneId::Tour>,
     .building = {.node = "btn_worldwar"},
     .unlock = {{.type = UnlockFeature::Tournament, .globeRotation = -40, .queued = When::Never}}},

    {.feature = Feature::Mercenary, .level = &g_mer_iLevelUnLockMerOne, .levelWord = "mer_lv_limit",
     .analytics = "click_mercenary", .open = covering<LayerId::Mercenary>,
     .building = {.node = "btn_mercenary", .sound = "mercenary.wav", .name = "lab_mercenary"},
     .unlock = {{.type = UnlockFeature::FirstMercenary, .title = "mer", .description = "mer2",
                 .picture = "home/home_mercenary.png", .globeRotation = -55, .helpTypes = {3}}}},

    {.feature = Feature::SecondMercenary, .level = &g_mer_iLevelUnLockMerTwo,
     .unlock = {{.type = UnlockFeature::SecondMercenary, .title = "mer-2", .description = "mer-2_2",
                 .picture = "home/home_mercenary.png"}}},

    {.feature = Feature::Convert, .level = &g_convert_iReqLevel, .levelWord = "convert_lv_limit",
     .analytics = "click_transform", .open = covering<LayerId::Convert>,
     .building = {.node = "btn_convert", .name = "lab_convert"},
     .unlock = {{.type = UnlockFeature::Conversion, .title = "transform", .description = "transform2",
                 .picture = "home/home_transform.png", .globeRotation = 60, .helpTypes = {14}}}},

    {.feature = Feature::ChalTour, .level = &g_chaltour_iReqLevel, .levelWord = "chal_tour_lv_limit",
     .offered = switchedOn<&SystemBuff::chaltour>, .whenWithheld = WhenWithheld::Warn,
     .analytics = "click_chal_tour", .open = scene<SceneId::ChalTour>,
     .building = {.node = "btn_chaltour", .sound = "tongren.wav"},
     .unlock = {{.type = UnlockFeature::ChallengeTour, .title = "chaltour", .description = "chaltour2",
                 .picture = "home/home_shibatongren.png", .globeRotation = -80}}},

    {.feature = Feature::Star, .level = &g_star_iReqLevel, .offered = buildHasPurchases, .open = scene<SceneId::Star>,
     .building = {.node = "btn_star", .sound = "star.wav", .name = "lab_star"},
     .unlock = {{.type = UnlockFeature::Stars, .title = "star", .description = "star2",
                 .picture = "home/home_12xingzuo.png", .globeRotation = 80, .helpTypes = {17, 18},
                 .queued = When::Always}}},

    {.feature = Feature::SkillDefiance, .level = &g_skillDefy_iReqLevel, .offered = switchedOn<&SystemBuff::skres>,
     .unlock = {{.type = UnlockFeature::SkillDefiance, .title = "skill", .description = "skill2"}}},

    {.feature = Feature::Arch, .level = &g_arch_iReqLevel, .offered = switchedOn<&SystemBuff::arch>,
     .open = scene<SceneId::ArchMain>, .building = {.node = "btn_arch"},
     .unlock = {{.type = UnlockFeature::Arch, .title = "arch", .description = "arch2",
                 .picture = "home/home_kaogu.png", .globeRotation = -90}}},

    {.feature = Feature::ArchShop, .level = &g_arch_iReqLevel, .offered = switchedOn<&SystemBuff::arch>,
     .open = alone<LayerId::ArchShop>, .building = {.node = "btn_arch_shop"},
     .unlock = {{.type = UnlockFeature::ArchShop, .title = "archshop", .description = "archshop2",
                 .picture = "tomb/redfox.png", .pictureScale = 0.48f, .globeRotation = -90}}},

    {.feature = Feature::Auction, .level = &g_auction_iReqLevel, .levelWord = "auction_lv_limit",
     .offered = switchedOn<&SystemBuff::auc>, .whenWithheld = WhenWithheld::Ignore,
     .open = alone<LayerId::Auction>, .building = {.node = "btn_auction"},
     .unlock = {{.type = UnlockFeature::Auction, .title = "auction", .description = "auction2",
                 .picture = "home/home_paimaihang.png", .globeRotation = 105}}},

    {.feature = Feature::Wizard, .level = &g_wizard_iReqLevel, .offered = switchedOn<&SystemBuff::wizard>,
     .open = covering<LayerId::Totem>, .building = {.node = "btn_wizard"},
     .unlock = {{.type = UnlockFeature::Wizard, .title = "wizard", .description = "wizard2",
                 .picture = "home/home_miyusenlin.png", .globeRotation = 75}}},

    {.feature = Feature::Atlas, .analytics = "click_atlas", .open = worldMap,
     .building = {.node = "btn_atlas", .sound = "atlas.wav"}},
    {.feature = Feature::Carnival, .level = &g_carnival_iReqLevel, .levelWord = "carnival_lv_limit",
     .offered = carnivalIsOn, .open = scene<SceneId::Carnival>,
     .building = {.node = "btn_carnival", .level = &anyLevel}},
    {.feature = Feature::Door, .level = &g_team_iReqLevel, .offered = switchedOn<&SystemBuff::door>,
     .open = covering<LayerId::Door>, .building = {.node = "btn_door"}},
    {.feature = Feature::ExchangeShop, .analytics = "click_exchange_shop", .open = coveringWith<LayerId::ExchangeShop, ExchangeTab::Reputation>,
     .building = {.node = "btn_exchange_shop", .sound = "shop.wav"}},
    {.feature = Feature::Forge, .analytics = "click_forge", .open = covering<LayerId::Forge>,
     .building = {.node = "btn_forge", .sound = "forge.wav"}},
    {.feature = Feature::Henshin, .offered = switchedOn<&SystemBuff::phan>, .open = scene<SceneId::Henshin>,
     .building = {.node = "btn_henshin"}},
    {.feature = Feature::League, .analytics = "click_league", .open = league,
     .building = {.node = "btn_league", .sound = "league.wav", .name = "lab_league", .nameLevel = &firstLevel}},
    {.feature = Feature::Shop, .analytics = "click_shop", .open = covering<LayerId::Shop>,
     .building = {.node = "btn_shop", .sound = "shop.wav"}},
    {.feature = Feature::TourServer, .open = serverTournament, .building = {.node = "btn_tourserver"}},

    {.feature = Feature::Achieve, .analytics = "click_achieve", .open = achievements},
    {.feature = Feature::Bag, .analytics = "click_bag", .open = covering<LayerId::Bag>},
    {.feature = Feature::Charge, .analytics = "click_charge", .open = covering<LayerId::Charge>},
    {.feature = Feature::CurAtlas, .analytics = "click_cur_atlas", .open = furthestStage},
    {.feature = Feature::ExGold, .open = goldExchange},
    {.feature = Feature::Feedback, .analytics = "click_feedback", .open = covering<LayerId::Feedback>},
    {.feature = Feature::FirstCharge, .analytics = "click_first_charge", .open = child<LayerId::FirstCharge, Drop>},
    {.feature = Feature::Friend, .analytics = "click_buddy", .open = covering<LayerId::Friend>},
    {.feature = Feature::Helper, .open = covering<LayerId::Helper>},
    {.feature = Feature::ItemShop, .analytics = "click_item_shop", .open = covering<LayerId::ItemShop>},
    {.feature = Feature::LoginReward, .open = child<LayerId::LoginReward, Drop>},
    {.feature = Feature::Mail, .analytics = "click_mail", .open = covering<LayerId::Mail>},
    {.feature = Feature::MainTask, .open = child<LayerId::MainTask, Drop>},
    {.feature = Feature::Notice, .open = notices},
    {.feature = Feature::Question, .offered = switchedOn<&SystemBuff::question>, .whenWithheld = WhenWithheld::Warn,
     .analytics = "click_question", .open = quiz},
    {.feature = Feature::RankList, .analytics = "click_ranklist", .open = rankList},
    {.feature = Feature::Settings, .analytics = "click_system", .open = child<LayerId::AccountSet, Pop>},
    {.feature = Feature::Skill, .analytics = "click_skill", .open = covering<LayerId::Skill>},
    {.feature = Feature::Turn, .level = &g_turn_iReqLevel, .levelWord = "turn_lv_limit",
     .offered = switchedOn<&SystemBuff::turn>, .whenWithheld = WhenWithheld::Warn,
     .analytics = "click_turn", .open = covering<LayerId::Turn>},
    {.feature = Feature::Vip, .open = covering<LayerId::Vip>},
};
// clang-format on

static_assert(std::size(features) == static_cast<std::size_t>(Feature::Vip) + 1, "a row for each feature");

}  // namespace

// The span covers the whole array, which lives as long as the program, so callers may keep
// references and pointers to its rows. Lookups compare the feature field, not the position, so
// rows may move, but moving them changes the order of announcements for equal levels. The size
// check counts rows only: each feature needs exactly one, and Vip must remain the last enumerator
// for the count to hold. The rows contain vectors and are built at run time during start-up, so an
// initializer of a global in another file must not read the table.
std::span<const FeatureInfo> featureTable() { return features; }
