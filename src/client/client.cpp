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

ClientDelegate& ClientDelegate::shared() { return service<ClientDelegate>(); }

template <template <class> class Ref>
FeatureStates<Ref>::FeatureStates()
    : session(service<SessionState>()),
      player(service<PlayerState>()),
      systemBuff(service<SystemBuff>()),
      purchase(service<PurchaseState>()),
      bag(service<BagState>()),
      items(service<ItemsState>()),
      forge(service<ForgeState>()),
      shop(service<ShopState>()),
      amulet(service<AmuletState>()),
      battle(service<BattleState>()),
      mainTask(service<MainTaskInfo>()),
      skill(service<SkillInfo>()),
      soul(service<SoulState>()),
      star(service<StarState>()),
      farm(service<FarmInfo>()),
      henshin(service<HenshinInfo>()),
      wizard(service<WizardInfo>()),
      training(service<TrainingState>()),
      mercenary(service<MercenaryState>()),
      lottery(service<LotteryInfo>()),
      atlas(service<AtlasState>()),
      rooms(service<RoomsState>()),
      tower(service<TowerInfo>()),
      risk(service<RiskState>()),
      arch(service<ArchState>()),
      door(service<DoorInfo>()),
      coast(service<CoastState>()),
      chaltour(service<ChaltourState>()),
      arena(service<ArenaInfo>()),
      arenaNew(service<ArenaNewInfo>()),
      tour(service<TourState>()),
      slave(service<SlaveState>()),
      rank(service<RankState>()),
      league(service<LeagueState>()),
      manor(service<ManorState>()),
      chat(service<ChatState>()),
      friends(service<FriendsState>()),
      mail(service<MailState>()),
      auction(service<AuctionInfo>()),
      activity(service<ActivityState>()),
      dayTask(service<DayTaskState>()),
      sign(service<SignInfo>()),
      card(service<CardInfo>()),
      question(service<QuestionInfo>()),
      tree(service<TreeInfo>()),
      turn(service<TurnState>()),
      tutorial(service<TutorialState>()) {}

template struct FeatureStates<Written>;
template struct FeatureStates<ReadOnly>;

const ClientView& ClientView::shared() { return service<ClientView>(); }

ClientDelegate::ClientDelegate() { session.chargeEnabled = !g_isNoCharge; }

ClientDelegate::~ClientDelegate() { resetSharedValues(); }

void ClientDelegate::initClientData() {
  forgetStageChoice();
  session.accountLoggedIn = false;
}

void ClientDelegate::forgetStageChoice() {
  if (!battleRun::exists()) atlas.currentAtlasId = atlas.atlasBossId = atlas.currentLevelId = AtlasState::none;
}
