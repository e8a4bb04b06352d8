/*
 * Describes the daily tasks of the helper centre as a table of plain functions: a gate that tells
 * whether a task is open, a state with its allowance and button, and the way to its screen. The
 * functions read the client's data when called, so a row is brought up to date by calling state
 * again. requestHelperStates asks the server for data that the rows need, and isKnownAtLogin names
 * the tasks that can be shown before the answers arrive.
 */
#include "screens/shop/helper/helper_tasks.h"

#include <algorithm>

#include "client/activity/activity_door.h"
#include "client/arena/arena.h"
#include "client/arena/arena_new.h"
#include "client/arena/arena_requests.h"
#include "client/atlas/atlas.h"
#include "client/atlas/progress.h"
#include "client/client.h"
#include "client/features/feature.h"
#include "client/league/league.h"
#include "client/league/league_requests.h"
#include "client/lottery/lottery.h"
#include "client/lottery/lottery_requests.h"
#include "client/pet/farm.h"
#include "client/pet/pet_requests.h"
#include "client/player/offers.h"
#include "client/player/player.h"
#include "client/player/player_requests.h"
#include "client/player/system_buff.h"
#include "client/player/vip.h"
#include "client/question/question.h"
#include "client/question/question_requests.h"
#include "client/risk/risk.h"
#include "client/risk/risk_requests.h"
#include "client/slave/slave.h"
#include "client/slave/slave_queries.h"
#include "client/slave/slave_requests.h"
#include "client/tower/tower.h"
#include "client/tower/tower_requests.h"
#include "client/training/training.h"
#include "client/tree/tree.h"
#include "core/bridge/idle_hooks.h"
#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/config/arena.h"
#include "core/config/growth.h"
#include "core/config/league.h"
#include "core/constants/player_vars.h"
#include "ui/prompt/prompts.h"
#include "ui/router/router.h"

namespace {

// The server tells only what is left of these allowances.
constexpr int g_risk_iRiskTimes = 3;
constexpr int g_risk_iRobTimes = 4;
constexpr int g_arena_iFightTimes = 10;

constexpr int catchesBeyondCages = 2;
/// The boss rooms open with this chapter.
constexpr int firstTeamChapter = 2;
constexpr int quizActivity = 103, wishingTreeActivity = 109;

bool isInLeague() { return client().getMyLeagueId() > 0; }

// Gates

bool always() { return true; }

// The feature is a template argument so that each use is a plain function without parameters,
// which the table can hold.
template <Feature feature>
bool reached() {
  return hasLevelFor(feature);
}

// The level is taken by reference, so the setting itself is bound to the gate and its value is
// read when the gate is called.
template <const int& level>
bool leagueReached() {
  return client().league.league.lv >= level;
}

bool hasPassedAChapter() { return client().atlas.maxAtlasId >= 1; }
// These three gates split the slave tasks by status: a master sees catching and tending, a slave
// sees only flattery, and a player who is neither sees only catching.
bool mayCatch() { return hasLevelFor(Feature::Slave) && Utility::getMyStatusInSlave() != SlaveStatus::Slave; }
bool isMaster() { return hasLevelFor(Feature::Slave) && Utility::getMyStatusInSlave() == SlaveStatus::Master; }
bool isSlave() { return hasLevelFor(Feature::Slave) && Utility::getMyStatusInSlave() == SlaveStatus::Slave; }
bool quizIsOn() { return client().systemBuff.question; }

// States

HelperTaskState leftOf(int left, int total) { return {.allowance = Allowance{left, total}, .enabled = left >= 1}; }
// For data that counts upwards: 3 used of 10 becomes 7 left of 10.
HelperTaskState usedOf(int used, int total) { return leftOf(safeSubtract(total, used), total); }

// Without an allowance the row hides its count.
HelperTaskState unlimited() { return {}; }

HelperTaskState loginReward() {
  const bool ready = client().player.loginInfo.onlineRewardReady;
  // The captions are keys of "btnWord.plist", which the row looks up.
  return {.enabled = ready, .caption = ready ? "btn_get" : "btn_get2"};
}

HelperTaskState goldExchanges() {
  return leftOf(Utility::getCurLeftExGoldTimes(), Utility::getVipTimes(VipAllowance::goldExchanges));
}

HelperTaskState energyPurchases() {
  return usedOf(client().player.systemInfo.energyBought, Utility::getVipTimes(VipAllowance::energyPurchases));
}

HelperTaskState arenaFights() {
  // While this flag is set, the fights are counted in arenaNew and the purchases below play no
  // part.
  if (client().systemBuff.arena) return leftOf(client().arenaNew.challengeCount, g_arena_iFightTimes);
  const ArenaInfo& arena = client().arena;
  if (!Utility::getIsVip()) return leftOf(arena.bat, g_arena_iFightTimes);
  // For a VIP the fights that can still be bought count as left. If 5 can be bought, 4 fights
  // remain and 2 were bought, that gives 4 + (5 - 2) = 7 left of 10 + 5 = 15.
  return leftOf(safeAdd(arena.bat, safeSubtract(g_arena_iBuyTimes, arena.add)),
                safeAdd(g_arena_iFightTimes, g_arena_iBuyTimes));
}

/// The button stays on: a climb may be under way, and the offer to buy leads on to a higher VIP level.
HelperTaskState towerClimbs() {
  const int purchases = Utility::getVipTimes(VipAllowance::towerPurchases);
  // Climbs in hand and climbs still to be bought are added up. With 3 purchases allowed, 1 made
  // and 1 climb in hand, 1 + (3 - 1) = 3 are left of 3 + 1 = 4.
  const int left = safeAdd(client().tower.fcount, safeSubtract(purchases, client().tower.bcount));
  return {.allowance = Allowance{left, safeAdd(purchases, 1)}};
}

HelperTaskState catches() {
  // The total follows the role's cage variable: a value of 3 gives 5 catches.
  return leftOf(client().slave.slaveInfo.ccount, safeAdd(client().getMyIntVar(var::cage), catchesBeyondCages));
}

HelperTaskState petFarm() {
  // A land counts as free once its time has run out. One such land enables the button, and an
  // empty list of lands leaves it off.
  const auto isFree = [](const FarmLand& land) { return land.time.left() <= 0; };
  return {.enabled = std::ranges::any_of(client().farm.lands, isFree)};
}

HelperTaskState riskRuns() { return leftOf(client().risk.riskInfo.risk, g_risk_iRiskTimes); }
HelperTaskState robberies() { return leftOf(client().risk.riskInfo.rob, g_risk_iRobTimes); }
HelperTaskState training() { return {.enabled = client().training.trainInfo.type == TrainType::None}; }
HelperTaskState flattery() { return usedOf(client().slave.slaveInfo.flatter, 1); }
HelperTaskState treasureDigs() { return leftOf(client().lottery.lottery, g_treasure_iMaxTimesNotVip); }
HelperTaskState questions() { return usedOf(client().question.cur, client().question.max); }
HelperTaskState waterings() { return usedOf(client().tree.waterCount, client().tree.waterLimit); }
HelperTaskState wishes() { return usedOf(client().tree.wishCount, client().tree.wishLimit); }

// The member is a bool that is true while the task is still open. It turns into 1 or 0 left of 1,
// so the row reads 0/1 before and 1/1 after.
template <bool LeagueInfo::*stillOpen>
HelperTaskState onceADay() {
  return leftOf(client().league.leagueInfo.*stillOpen, 1);
}

// Ways there

template <Feature feature>
void handleFeature(Node& centre) {
  enterFeature(feature, &centre);
}

void handleGetLoginReward(Node& /*centre*/) {
  // The flag is read again at the tap, since it may have changed after the row was drawn.
  if (client().player.loginInfo.onlineRewardReady) PlayerRequests::sendSystemInlineReward();
}

/// Unlike the home screen's button, this one works also where nothing can be bought.
void handleExGold(Node& centre) {
  if (Utility::getCurLeftExGoldTimes() >= 1) return openPopupOn(centre, LayerId::ExGold);
  // The callback holds the centre by reference, so the centre has to exist until the player
  // answers. That is why the prompt is given the same node.
  Utility::showConfirmCallFun(word("warningWord.plist", "exgold_no_times"),
                              {centre, [&centre] { enterFeature(Feature::Vip, &centre); }});
}

void handleTeamAtlas(Node& /*centre*/) {
  const AtlasState& atlas = client().atlas;
  // Outside these bounds the tap does nothing. The lower one, 2, also keeps the chapter chosen
  // below from falling under 1.
  if (atlas.maxAtlasId < firstTeamChapter || atlas.maxAtlasId > g_atlas_iMaxMap) return;
  // The chapter before the highest one is chosen: with maxAtlasId 5 it is 4.
  chooseChapter(atlas.maxAtlasId - 1);
  openScene(SceneId::AtlasBoss);
}

void handleTower(Node& /*centre*/) {
  // Buying is offered only if no climb is left and none is under way. On a floor other than 0 the
  // player goes on to the tower even with no climbs left.
  if (client().tower.fcount < 1 && client().tower.floor == 0) return Utility::buyTowerTimes();
  openScene(SceneId::TrialTower);
}

void handleBuyEnergy(Node& /*centre*/) { Utility::buyEnergy(); }
void handleQuestion(Node& /*centre*/) { clickActivity(quizActivity); }
void handleWishingTree(Node& /*centre*/) { clickActivity(wishingTreeActivity); }

// Membership is tested before the level, so a player without a league gets the warning that fits.
// The click is reported only when both tests pass.
bool admitToLeague(int leagueLevel) {
  if (!isInLeague()) {
    Utility::showWarningWithKey("league_not_member2");
    return false;
  }
  if (client().league.league.lv < leagueLevel) {
    Utility::showWarning(word("warningWord.plist", "league_activity_lv_limit", leagueLevel));
    return false;
  }
  Middle::setFlurryEvent("click_league");
  return true;
}

// A named constant is needed because a template parameter of reference type must refer to an
// object, not to a bare 0. Tasks that leave the level out, the drum and the egg, are tested for
// membership alone when tapped.
constexpr int anyLeagueLevel = 0;

template <LayerId id, const int& leagueLevel = anyLeagueLevel>
void handleLeague(Node& /*centre*/) {
  if (admitToLeague(leagueLevel)) openPopup(id);
}

void handleLeagueFactory(Node& centre) {
  // The level is the one that also gates the two rows leading to this screen.
  if (admitToLeague(g_league_iReqLeaLvDefCoast)) openPopupInsteadOf(centre, LayerId::DefCoastFactory);
}

using Entry = HelperEntry;
using Group = HelperGroup;
constexpr bool ofLeague = true;

// The columns are the entry, its group, gate, state and way, then the mark for tasks that need a
// league. The order of the lines is the order of the rows when the list is built in one go. The
// group decides which addEnterHelper event brings the task in.
const HelperTask tasks[] = {
    {Entry::LoginReward, {}, always, loginReward, handleGetLoginReward},
    {Entry::ExchangeGold, {}, always, goldExchanges, handleExGold},
    {Entry::Risk, Group::Risk, reached<Feature::Risk>, riskRuns, handleFeature<Feature::Risk>},
    {Entry::Arena, Group::Arena, reached<Feature::Arena>, arenaFights, handleFeature<Feature::Arena>},
    {Entry::Atlas, {}, always, unlimited, handleFeature<Feature::CurAtlas>},
    {Entry::TeamAtlas, {}, hasPassedAChapter, unlimited, handleTeamAtlas},
    {Entry::Tower, Group::Tower, reached<Feature::Tower>, towerClimbs, handleTower},
    {Entry::Training, Group::Training, reached<Feature::Training>, training, handleFeature<Feature::Training>},
    {Entry::Rob, Group::Risk, reached<Feature::Risk>, robberies, handleFeature<Feature::Risk>},
    {Entry::CatchSlave, Group::Slave, mayCatch, catches, handleFeature<Feature::Slave>},
    {Entry::TendSlaves, Group::Slave, isMaster, unlimited, handleFeature<Feature::Slave>},
    {Entry::FlatterMaster, Group::Slave, isSlave, flattery, handleFeature<Feature::Slave>},
    {Entry::FeedPet, Group::PetFarm, reached<Feature::Pet>, petFarm, handleFeature<Feature::Pet>},
    {Entry::Treasure, Group::Treasure, reached<Feature::Treasure>, treasureDigs, handleFeature<Feature::Treasure>},
    {Entry::BuyEnergy, {}, always, energyPurchases, handleBuyEnergy},
    {Entry::LeagueDrum, Group::League, leagueReached<g_league_iReqLeaLvDrum>, onceADay<&LeagueInfo::drum>,
     handleLeague<LayerId::LeagueDrum>, ofLeague},
    {Entry::LeagueEgg, Group::League, leagueReached<g_league_iReqLeaLvEgg>, onceADay<&LeagueInfo::lottery>,
     handleLeague<LayerId::LeagueEgg>, ofLeague},
    {Entry::LeagueRefine, Group::League, leagueReached<g_league_iReqLeaLvRefine>, onceADay<&LeagueInfo::refine>,
     handleLeague<LayerId::LeagueRefine, g_league_iReqLeaLvRefine>, ofLeague},
    {Entry::LeagueSpring, Group::League, leagueReached<g_league_iReqLeaLvPring>, onceADay<&LeagueInfo::drink>,
     handleLeague<LayerId::LeagueSpring, g_league_iReqLeaLvPring>, ofLeague},
    {Entry::Question, Group::Question, quizIsOn, questions, handleQuestion},
    {Entry::WaterTree, Group::WishingTree, always, waterings, handleWishingTree},
    {Entry::Wish, Group::WishingTree, always, wishes, handleWishingTree},
    {Entry::LeagueTrain,
     {},
     leagueReached<g_league_iReqLeaLvDefCoast>,
     onceADay<&LeagueInfo::train>,
     handleLeagueFactory,
     ofLeague},
    {Entry::LeagueReveal,
     {},
     leagueReached<g_league_iReqLeaLvDefCoast>,
     onceADay<&LeagueInfo::reveal>,
     handleLeagueFactory,
     ofLeague},
};

}  // namespace

// The table lives as long as the program, so the span and references into it stay valid.
std::span<const HelperTask> helperTasks() { return tasks; }

// None of the requests in requestHelperStates concerns these tasks, so their rows need not wait
// for an answer. A new entry falls under the default and appears only with its group's event or in
// the full list.
bool isKnownAtLogin(const HelperTask& task) {
  switch (task.entry) {
    case Entry::LoginReward:
    case Entry::ExchangeGold:
    case Entry::Atlas:
    case Entry::Training:
    case Entry::BuyEnergy: return true;
    // Stricter than the task's own gate, which opens at 1: a player at 1 does not get this row in
    // the first, partial list.
    case Entry::TeamAtlas: return client().atlas.maxAtlasId >= firstTeamChapter;
    default: return false;
  }
}

// The level checks match the gates of the tasks, so nothing is asked about features that the
// player has not reached.
void requestHelperStates() {
  const ClientView& game = client();
  // The choice follows the same flag as arenaFights. The two must agree, or the row would read
  // data that was not asked for.
  if (hasLevelFor(Feature::Arena))
    game.systemBuff.arena ? ArenaRequests::sendArenaNewInit() : ArenaRequests::sendArenaGetInfo();
  if (hasLevelFor(Feature::Tower)) TowerRequests::sendTowerGetInfo();
  if (hasLevelFor(Feature::Pet)) PetRequests::sendPetGetFarm();
  if (hasLevelFor(Feature::Treasure)) LotteryRequests::sendLotteryGetInfo();
  if (hasLevelFor(Feature::Risk)) RiskRequests::sendRiskGetInfo();
  if (hasLevelFor(Feature::Slave)) SlaveRequests::sendSlaveGetInfo();
  // Asked only while the price is 0, so once it is filled in, later calls leave this request out.
  if (game.question.refreshPrice == 0) QuestionRequests::sendQuestionGetPara();
  if (quizIsOn()) QuestionRequests::sendQuestionGet();
  // The league rows read their once-a-day marks from the league's data, which is of use to members
  // only.
  if (isInLeague()) LeagueRequests::sendLeagueGetExtInfo();
}
