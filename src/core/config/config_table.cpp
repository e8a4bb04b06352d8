/*
 * Ties the server's numbers to the globals that hold them: a row names a section, a key, the `int`
 * or list to fill, and a rule for when the stored copy may fill it. `configTable` hands the rows
 * out, and `load` in the config store follows them to copy the device's record into the globals,
 * by section or all at once. The same rows serve again at shut-down, when a service that
 * `configTable` asks for puts the numbers back to their initial values and empties the lists. A
 * setting that lacks a row here is neither loaded nor reset by this path.
 */
#include "core/config/config_table.h"

#include "core/config/activities.h"
#include "core/config/adventure.h"
#include "core/config/arena.h"
#include "core/config/equipment.h"
#include "core/config/growth.h"
#include "core/config/league.h"
#include "core/config/pet.h"
#include "core/config/risk.h"
#include "core/config/slave.h"
#include "core/config/soul.h"
#include "core/config/system.h"
#include "core/config/tour.h"
#include "core/constants/config_sections.h"
#include "platform/engine/base/service.h"

namespace {

using enum ConfigRule;

// These fill no global: screens read them from the store.
constexpr int* storedValue = nullptr;
// The two nulls differ in type, which tells a number from a list where a bare `nullptr` would say
// neither. `load` tests `list` and `value` before it writes through them, so such a row changes no
// global. Whoever needs the number asks for it by key, as in `readValueInPriceFile("btime",
// section::risk)`, and for a list such as "rtime" uses `readArrayValueInPriceFile`. The reset at
// shut-down tests the pointers too and passes these rows over.
constexpr std::vector<int>* storedList = nullptr;

// The rule decides what a load does with the global. `replied` rows are skipped, so a number from
// a feature's reply is not overwritten from the store. `pushed` and `repliedUntilLoad` take
// whatever is read, even the 0 that stands for a number never stored. The conditional rules can
// keep the built-in number: atlas "map" starts at 18, stays 18 for a stored 0, and becomes 20 for
// a stored 20. Keys may repeat: "tourrepu" fills two lists, and "chalbufgol" stands once as
// `pushed` and once as `replied`, so a search must not stop at its first match.
const ConfigEntry entries[] = {
    {section::risk, "level", &g_risk_iReqLevel, pushed},
    {section::risk, "btime", storedValue, pushed},
    {section::risk, "rtime", storedList, pushed},
    {section::risk, "repu", storedValue, pushed},
    {section::risk, "mult", storedList, pushed},
    {section::risk, "brepu", storedValue, pushed},
    {section::risk, "speedup", storedList, pushed},
    {section::risk, "blmax", storedValue, pushed},
    {section::risk, "finishvip", &g_risk_iVipLevelFinish, pushed},
    {section::risk, "summonvip", &g_risk_iVipLevelCall, pushed},
    {section::risk, "rake", storedValue, pushed},
    {section::risk, "gold", &g_risk_iRewardGold, replied},
    {section::risk, "summon", &g_risk_iSummonPrice, replied},
    {section::risk, "boost", &g_risk_iBoostPrice, replied},
    {section::risk, "finish", &g_risk_iFinishPrice, replied},
    {section::risk, "clear", &g_risk_iClearCdPrice, replied},
    {section::risk, "refresh", &g_risk_iRefreshPrice, replied},
    {section::risk, "refadd", &g_risk_iRefreshAddPrice, replied},
    {section::risk, "refmax", &g_risk_iRefreshMaxPrice, replied},
    {section::risk, "bless", &g_risk_iBlessPrice, replied},
    {section::risk, "bladd", &g_risk_iBlessAddPrice, replied},
    {section::risk, "adddia1", &g_risk_iDiaBoostQueue1, replied},
    {section::risk, "adddia2", &g_risk_iDiaBoostQueue2, replied},

    {section::equ, "bagmax", &g_equ_iMaxBagPage, pushed},
    {section::equ, "reinlv", &g_equ_iMaxLvRein, pushed},
    {section::equ, "gemlv", &g_equ_iMaxLvRem, pushed},
    {section::equ, "coatlv", &g_equ_iMaxLvCoat, pushed},
    {section::equ, "petlv", &g_equ_iMaxLvPet, pushed},
    {section::equ, "cryrate", &g_equ_iCryRate, pushed},
    {section::equ, "crymax", &g_equ_iCryMaxCount, pushed},
    {section::equ, "disenvip", &g_disen_iReqVipLevelDouble, pushed},
    {section::equ, "quick2", &g_equ_iQuickChange2Repu, pushed},
    {section::equ, "quick3", &g_equ_iQuickChange3Repu, pushed},
    {section::equ, "coatcraft", &g_equ_viCoatCraftMax, pushed},
    {section::equ, "petcraft", &g_equ_viPetCraftMax, pushed},
    {section::equ, "craftpr", &g_equ_iPriceCraftBase, repliedUntilLoad},
    {section::equ, "craftaddpr", &g_equ_iPriceCraftAdd, repliedUntilLoad},
    {section::equ, "shoppr", &g_equ_iRefreshShopPrice, repliedUntilLoad},
    {section::equ, "bagpr", &g_equ_iPriceBuyBagBase, repliedUntilLoad},
    {section::equ, "bagaddpr", &g_equ_iPriceBuyBagAdd, repliedUntilLoad},
    {section::equ, "reinpr1", &g_equ_viPriceRein, repliedUntilLoad},
    {section::equ, "resetpr1", &g_equ_viPriceReset, repliedUntilLoad},
    {section::equ, "engravepr", &g_equ_iPriceEngrave, repliedUntilLoad},
    {section::equ, "rmvbasepr", &g_equ_iPriceRemove, repliedUntilLoad},
    {section::equ, "rmvaddpr", &g_equ_iPriceRemoveAdd, repliedUntilLoad},
    {section::equ, "clearpr", &g_equ_iPriceClear, repliedUntilLoad},
    {section::equ, "convertpr", &g_equ_iPriceConvertBase, repliedUntilLoad},
    {section::equ, "convertaddpr", &g_equ_iPriceConvertAdd, repliedUntilLoad},
    {section::equ, "disenpr", &g_equ_iPriceDisenchantBase, replied},
    {section::equ, "disenaddpr", &g_equ_iPriceDisenchantAdd, replied},

    {section::arena, "level", &g_arena_iReqLevel, pushed},
    {section::arena, "buy", &g_arena_iBuyTimes, pushed},
    {section::arena, "refresh", &g_arena_iPirceRefreshTimes, replied},
    {section::arena, "clear", &g_arena_iPirceClear, replied},
    {section::arena, "add", &g_arena_iPriceBuyTimes, replied},

    {section::train, "level", &g_train_iReqLevel, pushed},
    {section::train, "vip", storedValue, pushed},
    {section::train, "viproom", storedValue, pushed},
    {section::train, "max", storedValue, pushed},
    {section::train, "special", storedValue, pushed},
    {section::train, "exp", storedList, pushed},

    {section::lottery, "level", &g_treasure_iReqLevel, pushed},
    {section::lottery, "daily", &g_treasure_iMaxTimesNotVip, pushed},
    {section::lottery, "vip", &g_treasure_iVipLevelMaxTimes, pushed},
    {section::lottery, "vipchange", &g_treasure_iMaxTimesVip, pushed},
    {section::lottery, "add", &g_treasure_iPriceAdd, replied},
    {section::lottery, "change", &g_treasure_iPriceBase, replied},

    {section::tower, "max", &g_tower_iMaxFloor, pushed},
    {section::tower, "level", &g_tower_iReqLevel, pushed},
    {section::tower, "exp", &g_tower_vExps, pushed},
    {section::tower, "addlimit", &g_tower_vAddLimit, pushed},
    {section::tower, "add", &g_tower_iPriceAddTimes, replied},
    {section::tower, "base", &g_tower_iPriceBase, replied},
    {section::tower, "auto", &g_tower_iPriceAutoFight, replied},
    {section::tower, "floor1", &g_tower_iPriceFloor1, replied},
    {section::tower, "flooradd", &g_tower_iPriceFloorAdd, replied},

    {section::explore, "level", &g_soul_iReqLevel, pushed},
    {section::explore, "limit", &g_soul_vCallTimes, pushed},
    {section::explore, "exsoul", &g_soul_iExSoul, pushed},
    {section::explore, "exspirit", &g_soul_iExSpirit, pushed},
    {section::explore, "exp", &g_soul_vPower, pushed},
    {section::explore, "onekey", &g_soul_iReqVipLevelOneKey, pushed},
    {section::explore, "repeat", &g_soul_iReqVipLevelRepeat, pushed},
    {section::explore, "oklv", &g_soul_iReqLvOneKey, pushedIfPresent},
    {section::explore, "relv", &g_soul_iReqLvRepeat, pushedIfPresent},
    {section::explore, "maxlv", &g_soul_iMaxLevl, pushedIfNonZero},
    {section::explore, "summon", &g_soul_iDiaCall, replied},
    {section::explore, "price", &g_soul_vPrice, replied},

    {section::slave, "level", &g_slave_iReqLevel, pushed},
    {section::slave, "max", storedValue, pushed},
    {section::slave, "cagelimit", &g_slave_vPriceCageLimit, pushed},
    {section::slave, "flatter", &g_slave_iRepRewardFlatter, pushed},
    {section::slave, "comfort", &g_slave_iRepRewardComfort, pushed},
    {section::slave, "rescue", &g_slave_iRepSaveFriend, pushed},
    {section::slave, "cage", &g_slave_iPriceCageBase, replied},
    {section::slave, "cageadd", &g_slave_iPriceCageAdd, replied},
    {section::slave, "ransom", &g_slave_iPriceRansom, replied},
    {section::slave, "torture", &g_slave_iGoldReward, replied},

    {section::pet, "level", &g_pet_iReqLevel, pushed},
    {section::pet, "vip1", &g_pet_iVipLevel1, pushed},
    {section::pet, "vip2", &g_pet_iVipLevel2, pushed},
    {section::pet, "summonvip", &g_pet_iVipLevelCall, pushed},
    {section::pet, "land", &g_pet_vLand, replied},
    {section::pet, "food", &g_pet_vFood, replied},
    {section::pet, "landpr", &g_pet_iPriceLand, replied},
    {section::pet, "uppr1", &g_pet_iPriceUpgr1, replied},
    {section::pet, "uppr2", &g_pet_iPriceUpgr2, replied},
    {section::pet, "uppr20", &g_pet_iPriceUpgrBase, replied},
    {section::pet, "clear", &g_pet_iPriceClear, replied},
    {section::pet, "energy", &g_pet_iPriceEnergy, replied},
    {section::pet, "summonpr", &g_pet_iPriceCall, replied},
    {section::pet, "refresh", &g_pet_iPriceRefresh, replied},
    {section::pet, "refadd", &g_pet_iPriceAdd, replied},
    {section::pet, "refmax", &g_pet_iPriceMax, replied},
    {section::pet, "evoeng", &g_pet_iEvolveEnergy, replied},
    {section::pet, "uppr3", &g_pet_iPriceUpgr3, replied},
    {section::pet, "vip3", &g_pet_iVipLevel3, replied},
    {section::pet, "cd", &g_pet_iVipEvolveClear, replied},

    {section::atlas, "consume", &g_atlas_iEnergyLevel, pushed},
    {section::atlas, "room", &g_atlas_iEnergyBoss, pushed},
    {section::atlas, "map", &g_atlas_iMaxMap, pushedIfPositive},

    {section::skill, "reset", &g_skill_iResetPrice, replied},

    {section::system, "coatshop", &g_sys_iVipLevelOpenAdvCoat, pushed},
    {section::system, "chatmax", &g_sys_maxchat, pushed},
    {section::system, "mailmax", &g_sys_maxmail, pushed},
    {section::system, "lvmax", &g_sys_maxlv, pushed},
    {section::system, "buddymax", storedValue, pushed},
    {section::system, "merlv1", &g_mer_iLevelUnLockMerOne, pushed},
    {section::system, "merlv2", &g_mer_iLevelUnLockMerTwo, pushed},
    {section::system, "vip", &g_vip_vValue, pushed},
    {section::system, "vipgold", &g_sys_vGoldVip, pushed},
    {section::system, "exp", &g_role_vExp, pushed},
    {section::system, "hpmax", &g_sys_iEneryMax, pushed},
    {section::system, "hplimit", &g_sys_vBuyEnergyTimes, pushed},
    {section::system, "exlimit", &g_sys_vExGoldTimes, pushed},
    {section::system, "arebuybat", &g_sys_vBuyArenaTimes, pushed},
    {section::system, "convlv", &g_convert_iReqLevel, pushed},
    {section::system, "chalwincnt", &g_chaltour_vWinCount, pushed},
    {section::system, "chalbuftyp", &g_chaltour_vBuffType, pushed},
    {section::system, "chalbufval", &g_chaltour_vBuffValue, pushed},
    {section::system, "chalbufgol", &g_chaltour_iBuffGold, pushed},
    {section::system, "chalbufdia", &g_chaltour_iBuffDiamond, pushed},
    {section::system, "chalbufup", &g_chaltour_iBuffUp, pushed},
    {section::system, "challevel", &g_chaltour_iReqLevel, pushed},
    {section::system, "turnlevel", &g_turn_iReqLevel, pushed},
    {section::system, "starlevel", &g_star_iReqLevel, pushed},
    {section::system, "starvip", &g_star_iReqVipLevelHalf, pushed},
    {section::system, "archlv", &g_arch_iReqLevel, pushed},
    {section::system, "auclv", &g_auction_iReqLevel, pushed},
    {section::system, "act11lv", &g_activityDrop_iReqLevel, pushed},
    {section::system, "teamlv", &g_team_iReqLevel, pushed},
    {section::system, "wizardlv", &g_wizard_iReqLevel, pushed},
    {section::system, "skip", &g_sys_iReqLvSkipbattle, pushedIfPresent},
    {section::system, "gameser_timezone", &g_server_timezone, pushedIfPresent},
    {section::system, "loginrwd", &g_sys_iDiaInFirst3Login, replied},
    {section::system, "goldrwd", &g_sys_vGoldLogin, replied},
    {section::system, "diarwd", &g_sys_vDiaLogin, replied},
    {section::system, "courwd", &g_sys_vCouponLogin, replied},
    {section::system, "hppr", &g_sys_vPriceBuyEnergy, replied},
    {section::system, "expr", &g_sys_vPriceExGold, replied},
    {section::system, "exgold", &g_sys_iCountExGold, replied},
    {section::system, "buyhp", &g_sys_iEneryBuy, replied},
    {section::system, "merlimit", &g_mer_iLevelLimitm, replied},
    {section::system, "showpr", &g_equ_iPriceShowItem, replied},
    {section::system, "givehp", &g_sys_give_hp, replied},
    {section::system, "givehpcd", &g_sys_give_hp_cd, replied},
    {section::system, "chalbufgol", &g_chaltour_iBuffGold, replied},
    {section::system, "chalbufdia", &g_chaltour_iBuffDiamond, replied},
    {section::system, "amuslot", &g_sys_openAmuletSlot_diamond, replied},
    {section::system, "amubuybag", &g_sys_buyAmuletOrGlyph_diamond, replied},
    {section::system, "amulv", &g_sys_amuletMaxLevel, replied},
    {section::system, "glylv", &g_sys_glyphMacLevel, replied},
    {section::system, "amupage", &g_sys_iAmuletPageMax, replied},
    {section::system, "glypage", &g_sys_iGlyphPageMax, replied},
    {section::system, "glygold", &g_sys_iGlyphGold, replied},
    {section::system, "manexpdia", &g_sys_vManorAddExploreDiamond, replied},
    {section::system, "mancddia", &g_sys_iManorClearCDDiamod, replied},

    {section::tour, "sign", &g_tour_iPriceApply, pushed},
    {section::tour, "level", &g_tour_iReqLevel, pushed},
    {section::tour, "price8", &g_tour_iStake8, pushed},
    {section::tour, "price4", &g_tour_iStake4, pushed},
    {section::tour, "price2", &g_tour_iStake2, pushed},
    {section::tour, "price1", &g_tour_iStake1, pushed},
    {section::tour, "prize8", &g_tour_iReward8, pushed},
    {section::tour, "prize4", &g_tour_iReward4, pushed},
    {section::tour, "prize2", &g_tour_iReward2, pushed},
    {section::tour, "prize1", &g_tour_iReward1, pushed},
    {section::tour, "coupon", &g_tour_iCoupon, pushed},
    {section::tour, "repu", &g_tour_iRepu, pushed},

    {section::league, "level", &g_league_iReqLevel, pushed},
    {section::league, "createpr", &g_league_iPriceCreate, pushed},
    {section::league, "maxvice", &g_league_iMaxViceMaster, pushed},
    {section::league, "maxapp", &g_league_iMaxApp, pushed},
    {section::league, "maxmem", &g_league_vMaxMem, pushed},
    {section::league, "maxlv", &g_league_iMaxLevel, pushed},
    {section::league, "maxexp", &g_league_vMaxExp, pushed},
    {section::league, "drumrepu", &g_league_vDrumRepu, pushed},
    {section::league, "digrepu", &g_league_iDigRepu, pushed},
    {section::league, "maxdrink", &g_league_iMaxDrink, pushed},
    {section::league, "drinkrepu", &g_league_iDrinkRepu, pushed},
    {section::league, "drinkhp", &g_league_iDrinkHp, pushed},
    {section::league, "maxrefine", &g_league_iMaxRefine, pushed},
    {section::league, "refinerepu", &g_league_iRefineRepu, pushed},
    {section::league, "tourrepu", &g_league_vTourRepu, pushed},
    {section::league, "tourrepu", &g_league_vRepu, pushed},
    {section::league, "tourcoupon", &g_league_vCoup, pushed},
    {section::league, "tourgold", &g_league_vGold, pushed},
    {section::league, "drumlv", &g_league_iReqLeaLvDrum, pushed},
    {section::league, "lotterylv", &g_league_iReqLeaLvEgg, pushed},
    {section::league, "refinelv", &g_league_iReqLeaLvRefine, pushed},
    {section::league, "tourlv", &g_league_iReqLeaLvWar, pushed},
    {section::league, "springlv", &g_league_iReqLeaLvPring, pushed},
    {section::league, "coastlv", &g_league_iReqLeaLvDefCoast, pushed},
    {section::league, "manorlv", &g_league_iReqLeaLvManor, pushed},
    {section::league, "introlen", &g_league_iMaxLenIntro, pushed},
    {section::league, "noticelen", &g_league_iMaxLenNotice, pushed},
    {section::league, "drumpr", &g_league_vPriceDrum, replied},
    {section::league, "digpr", &g_league_iPriceDig, replied},
    {section::league, "callpr", &g_league_iPriceCall, replied},
    {section::league, "position", &g_league_vPosition, replied},

    {section::coatEvo, "sklv", &g_coatevo_vSkillLv, pushed},
    {section::coatEvo, "maxlv", &g_coatevo_iMaxLv, pushed},
    {section::coatEvo, "attrmax", &g_coatevo_vAttrMax, pushed},
    {section::coatEvo, "repu", &g_coatevo_iRepuCoin, replied},
    {section::coatEvo, "resetgold", &g_coatevo_iResetGold, replied},
    {section::coatEvo, "lockdia", &g_coatevo_iLockDia, replied},
    {section::coatEvo, "attrlock", &g_coatevo_iAttrLockDia, replied},
    {section::coatEvo, "cur1", &g_coatevo_vActivateCurrency1, replied},
    {section::coatEvo, "cur2", &g_coatevo_vActivateCurrency2, replied},
    {section::coatEvo, "cur3", &g_coatevo_vActivateCurrency3, replied},
    {section::coatEvo, "cur4", &g_coatevo_vActivateCurrency4, replied},

    {section::wizard, "p1", &g_wizard_vGoldTimes, replied},
    {section::wizard, "p2", &g_wizard_vHolyWater, replied},
};

/// The globals outlive the services, so a restarted game would otherwise begin with the last one's numbers.
struct DefaultsAtShutDown {
  // Runs when the service is destroyed, which must happen while `entries` and the globals still
  // exist. It covers the rows whatever their rule, because a later load would not mend a replied
  // price: `load` skips those rows, so g_tower_iPriceAddTimes would enter the next game with the
  // last reply's price instead of its built-in 50. The record on the device is not touched, and
  // its pushed numbers are there for the next `readAllConfig`.
  ~DefaultsAtShutDown() {
    // Reads the array directly and not through `configTable`, which would ask the engine for this
    // same service while it is being destroyed.
    for (const auto& entry : entries) {
      // The row keeps `initial` apart from the global, so loads and replies do not wear it away:
      // with an `initial` of 1, g_arena_iReqLevel goes from 1 to a loaded 12 and here back to 1. A
      // row that is only stored, such as risk "btime", has a null `value`, and without the test
      // the write would go through it. Where two rows share a global, as the "chalbufgol" rows do,
      // it is written twice and the later row has the last word, so both must carry the same
      // `initial`.
      if (entry.value) *entry.value = entry.initial;
      // A list is emptied, not given back any earlier contents. That suits g_tower_vExps, which
      // starts empty; a list with built-in contents would lose them here and needs a reset of its
      // own, as the coat and pet ids in the catalogue have. `clear` leaves the vector object in
      // place, so the row's pointer stays good for the next game. The two lists under "tourrepu"
      // are separate vectors, and each is emptied through its own row.
      if (entry.list) entry.list->clear();
    }
    // Gathered from five lists of the buff reply, so that no one entry holds it.
    g_unConverCoatid.clear();
  }
};

}  // namespace

// Callers reach the rows through this function, since `entries` sits in an unnamed namespace. They
// get a read-only view: a row cannot be changed, but the global behind its `value` or `list`
// pointer can, and `load` does just that. Rows come in table order with no index by section, so
// `readConfig` compares the section of every row and loads the matches. A section with only
// `replied` rows, such as skill, therefore loads nothing.
std::span<const ConfigEntry> configTable() {
  // Asked for its effect alone: the result is dropped, and the struct holds nothing but a
  // destructor. The request comes before the rows are handed out, because a caller may write to
  // the globals at once and the reset has to be arranged by then. It is made on every call and not
  // once per program, so that a game started again after a shut-down asks for a reset of its own.
  engine::service<DefaultsAtShutDown>();
  // The span takes its length from the array's type, so a row added above needs no count changed
  // here. It owns nothing and copies no row; the array is static, so the view stays valid after
  // this function returns, and callers share the same rows and the same globals behind them.
  return entries;
}
