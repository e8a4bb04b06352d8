#pragma once

#include "client/player/variables.h"
#include "client/session/connection.h"
#include "client/session/session_control.h"
#include "platform/engine/base/service.h"

struct ActivityState;
struct AmuletState;
struct ArchState;
struct ArenaInfo;
struct ArenaNewInfo;
struct AtlasState;
struct AuctionInfo;
struct BagState;
struct BattleState;
struct CardInfo;
struct ChaltourState;
struct ChatState;
struct CoastState;
struct DayTaskState;
struct DoorInfo;
struct FarmInfo;
struct ForgeState;
struct FriendsState;
struct HenshinInfo;
struct ItemsState;
struct LeagueState;
struct LotteryInfo;
struct MailState;
struct MainTaskInfo;
struct ManorState;
struct MercenaryState;
struct PlayerState;
struct PurchaseState;
struct QuestionInfo;
struct RankState;
struct RiskState;
struct RoomsState;
struct SessionState;
struct ShopState;
struct SignInfo;
struct SkillInfo;
struct SlaveState;
struct SoulState;
struct StarState;
struct SystemBuff;
struct TourState;
struct TowerInfo;
struct TrainingState;
struct TreeInfo;
struct TurnState;
struct TutorialState;
struct WizardInfo;

/// Every feature's state, as the servers told it; `Ref` says whether it is held to be written or to be read.
///
/// Nearly every source includes this header, so it only names the features' states. Include the header of each one
/// that you touch: a change to a feature then rebuilds its users alone.
template <template <class> class Ref>
struct FeatureStates {
  /// Each feature's one state, from the services.
  FeatureStates();

  Ref<SessionState> session;      // session/session.h
  Ref<PlayerState> player;        // player/player.h
  Ref<SystemBuff> systemBuff;     // player/system_buff.h
  Ref<PurchaseState> purchase;    // purchase/purchase.h
  Ref<BagState> bag;              // bag/bag.h
  Ref<ItemsState> items;          // items/items.h
  Ref<ForgeState> forge;          // forge/forge.h
  Ref<ShopState> shop;            // shop/shop.h
  Ref<AmuletState> amulet;        // amulet/amulet.h
  Ref<BattleState> battle;        // battle/battle.h
  Ref<MainTaskInfo> mainTask;     // main_task/main_task.h
  Ref<SkillInfo> skill;           // skill/skill.h
  Ref<SoulState> soul;            // soul/soul.h
  Ref<StarState> star;            // star/star.h
  Ref<FarmInfo> farm;             // pet/farm.h
  Ref<HenshinInfo> henshin;       // henshin/henshin.h
  Ref<WizardInfo> wizard;         // wizard/wizard.h
  Ref<TrainingState> training;    // training/training.h
  Ref<MercenaryState> mercenary;  // mercenary/mercenary.h
  Ref<LotteryInfo> lottery;       // lottery/lottery.h
  Ref<AtlasState> atlas;          // atlas/atlas.h
  Ref<RoomsState> rooms;          // rooms/rooms.h
  Ref<TowerInfo> tower;           // tower/tower.h
  Ref<RiskState> risk;            // risk/risk.h
  Ref<ArchState> arch;            // arch/arch.h
  Ref<DoorInfo> door;             // door/door.h
  Ref<CoastState> coast;          // coast/coast.h
  Ref<ChaltourState> chaltour;    // chaltour/chaltour.h
  Ref<ArenaInfo> arena;           // arena/arena.h
  Ref<ArenaNewInfo> arenaNew;     // arena/arena_new.h
  Ref<TourState> tour;            // tour/tour.h
  Ref<SlaveState> slave;          // slave/slave.h
  Ref<RankState> rank;            // rank/rank.h
  Ref<LeagueState> league;        // league/league.h
  Ref<ManorState> manor;          // manor/manor.h
  Ref<ChatState> chat;            // chat/chat.h
  Ref<FriendsState> friends;      // friends/friends.h
  Ref<MailState> mail;            // mail/mail.h
  Ref<AuctionInfo> auction;       // auction/auction.h
  Ref<ActivityState> activity;    // activity/activity.h
  Ref<DayTaskState> dayTask;      // day_task/day_task.h
  Ref<SignInfo> sign;             // sign/sign.h
  Ref<CardInfo> card;             // card/card.h
  Ref<QuestionInfo> question;     // question/question.h
  Ref<TreeInfo> tree;             // tree/tree.h
  Ref<TurnState> turn;            // turn/turn.h
  Ref<TutorialState> tutorial;    // tutorial/tutorial.h
};

template <class State>
using Written = State&;
template <class State>
using ReadOnly = const State&;

/// What the service look-up asks for the writable model. Only the model makes one, in `shared`, and it offers no
/// read-only look-up: the view is `ClientView`.
class DelegateKey {
  DelegateKey() = default;
  friend class ClientDelegate;
};

/// Everything the servers have told us, feature by feature, for the reply handlers to write. Main thread only.
class ClientDelegate : public engine::KeptBy<DelegateKey>,
                       public PlayerVariables,
                       public Connection,
                       public SessionControl,
                       public FeatureStates<Written> {
 public:
  static ClientDelegate& shared();

  ClientDelegate();
  ClientDelegate(const ClientDelegate&) = delete;
  ClientDelegate& operator=(const ClientDelegate&) = delete;
  ~ClientDelegate();

  /// Forgets the stage chosen, unless a battle is running, and that the account is signed in.
  void initClientData();
  /// On entering a role: drops what belonged to the one before, and reads this one's mail and notices back.
  void clearUserData();

 private:
  void forgetStageChoice();
};

/// The same, as screens, widgets, the battle and start-up see it: read only. What they change goes through a request,
/// or a named function of its feature (`SessionControl::chooseServer`, `Connection::connectToMasterServer`).
class ClientView : public PlayerVariables, public ConnectionStatus, public FeatureStates<ReadOnly> {
 public:
  static const ClientView& shared();
};

/// The model as the reply handlers write it, and the request functions that record what they asked.
inline ClientDelegate& model() { return ClientDelegate::shared(); }

/// The model as screens, widgets, the battle and start-up see it: they read it, and change it only through a named
/// function of its feature or a request.
inline const ClientView& client() { return ClientView::shared(); }
