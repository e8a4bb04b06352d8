/*
 * Binds the model together from the service look-up. Each feature's state is a service of its own,
 * and both the writable `ClientDelegate` and the read-only `ClientView` hold references to those
 * same objects, so what a reply handler writes through one is seen through the other without
 * copying or notifying. The binding needs the complete state types, which is why the features'
 * headers are included here while client.h only names them. The rest sets a few starting values
 * and clears the stage choice and the sign-in.
 */
#include "client/client.h"

#include "client/activity/activity.h"
#include "client/amulet/amulet.h"
#include "client/arch/arch.h"
#include "client/arena/arena.h"
#include "client/arena/arena_new.h"
#include "client/atlas/atlas.h"
#include "client/auction/auction.h"
#include "client/bag/bag.h"
#include "client/battle/battle.h"
#include "client/card/card.h"
#include "client/chaltour/chaltour.h"
#include "client/chat/chat.h"
#include "client/coast/coast.h"
#include "client/day_task/day_task.h"
#include "client/door/door.h"
#include "client/forge/forge.h"
#include "client/friends/friends.h"
#include "client/henshin/henshin.h"
#include "client/items/items.h"
#include "client/league/league.h"
#include "client/lottery/lottery.h"
#include "client/mail/mail.h"
#include "client/main_task/main_task.h"
#include "client/manor/manor.h"
#include "client/mercenary/mercenary.h"
#include "client/pet/farm.h"
#include "client/player/player.h"
#include "client/player/system_buff.h"
#include "client/purchase/purchase.h"
#include "client/question/question.h"
#include "client/rank/rank.h"
#include "client/risk/risk.h"
#include "client/rooms/rooms.h"
#include "client/session/session.h"
#include "client/shared_values.h"
#include "client/shop/shop.h"
#include "client/sign/sign.h"
#include "client/skill/skill.h"
#include "client/slave/slave.h"
#include "client/soul/soul.h"
#include "client/star/star.h"
#include "client/tour/tour.h"
#include "client/tower/tower.h"
#include "client/training/training.h"
#include "client/tree/tree.h"
#include "client/turn/turn.h"
#include "client/tutorial/tutorial.h"
#include "client/wizard/wizard.h"
#include "core/battle_run.h"
#include "core/state/app_flags.h"
#include "platform/engine/base/service.h"

using engine::service;

// The key's constructor is private and `ClientDelegate` is its friend, so other code has to come
// through this function to reach the writable model.
ClientDelegate& ClientDelegate::shared() { return service<ClientDelegate>(DelegateKey()); }

// References can't be left unbound or bound again later, so all of them are set here. A new
// feature needs a member in client.h, its header above and a line in this list. Members are bound
// in the order of their declaration, whatever the order here. For `ReadOnly` the same look-ups
// bind to references to const.
template <template <class> class Ref>
FeatureStates<Ref>::FeatureStates()
    : session(service<SessionState>(ModelKey())),
      player(service<PlayerState>(ModelKey())),
      systemBuff(service<SystemBuff>(ModelKey())),
      purchase(service<PurchaseState>(ModelKey())),
      bag(service<BagState>(ModelKey())),
      items(service<ItemsState>(ModelKey())),
      forge(service<ForgeState>(ModelKey())),
      shop(service<ShopState>(ModelKey())),
      amulet(service<AmuletState>(ModelKey())),
      battle(service<BattleState>(ModelKey())),
      mainTask(service<MainTaskInfo>(ModelKey())),
      skill(service<SkillInfo>(ModelKey())),
      soul(service<SoulState>(ModelKey())),
      star(service<StarState>(ModelKey())),
      farm(service<FarmInfo>(ModelKey())),
      henshin(service<HenshinInfo>(ModelKey())),
      wizard(service<WizardInfo>(ModelKey())),
      training(service<TrainingState>(ModelKey())),
      mercenary(service<MercenaryState>(ModelKey())),
      lottery(service<LotteryInfo>(ModelKey())),
      atlas(service<AtlasState>(ModelKey())),
      rooms(service<RoomsState>(ModelKey())),
      tower(service<TowerInfo>(ModelKey())),
      risk(service<RiskState>(ModelKey())),
      arch(service<ArchState>(ModelKey())),
      door(service<DoorInfo>(ModelKey())),
      coast(service<CoastState>(ModelKey())),
      chaltour(service<ChaltourState>(ModelKey())),
      arena(service<ArenaInfo>(ModelKey())),
      arenaNew(service<ArenaNewInfo>(ModelKey())),
      tour(service<TourState>(ModelKey())),
      slave(service<SlaveState>(ModelKey())),
      rank(service<RankState>(ModelKey())),
      league(service<LeagueState>(ModelKey())),
      manor(service<ManorState>(ModelKey())),
      chat(service<ChatState>(ModelKey())),
      friends(service<FriendsState>(ModelKey())),
      mail(service<MailState>(ModelKey())),
      auction(service<AuctionInfo>(ModelKey())),
      activity(service<ActivityState>(ModelKey())),
      dayTask(service<DayTaskState>(ModelKey())),
      sign(service<SignInfo>(ModelKey())),
      card(service<CardInfo>(ModelKey())),
      question(service<QuestionInfo>(ModelKey())),
      tree(service<TreeInfo>(ModelKey())),
      turn(service<TurnState>(ModelKey())),
      tutorial(service<TutorialState>(ModelKey())) {}

// The constructor's body is visible in this source alone, so other sources link against these two
// instantiations. Another kind of `Ref` would need its own line, placed after the definition.
template struct FeatureStates<Written>;
template struct FeatureStates<ReadOnly>;

// Needs no key, unlike the delegate: the view comes back const and its feature references are to
// const.
const ClientView& ClientView::shared() { return service<ClientView>(); }

// The base classes are built before this body runs, so `session` is already bound. The flag is
// read once, when the model is made; changing it afterwards does not pass through here.
ClientDelegate::ClientDelegate() { session.chargeEnabled = !g_isNoCharge; }

// The bases are destroyed only after this body, so the model's own members still exist during the
// reset.
ClientDelegate::~ClientDelegate() { resetSharedValues(); }

void ClientDelegate::initClientData() {
  forgetStageChoice();
  session.accountLoggedIn = false;
}

void ClientDelegate::forgetStageChoice() {
  // While a battle exists all three ids keep their values; otherwise they become `none` together,
  // so no boss or level is left over from an atlas that was dropped.
  if (!battleRun::exists()) atlas.currentAtlasId = atlas.atlasBossId = atlas.currentLevelId = AtlasState::none;
}
