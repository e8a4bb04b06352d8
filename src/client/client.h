#pragma once

#include "client/player/variables.h"
#include "client/session/connection.h"
#include "client/session/session_control.h"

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
struct WizardInfo;

/// Everything the servers have told us, feature by feature. Main thread only.
///
/// Nearly every source includes this header, so it only names the features' states. Include the header of each one
/// that you touch: a change to a feature then rebuilds its users alone.
class ClientDelegate : public PlayerVariables, public Connection, public SessionControl {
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

  SessionState& session;      // session/session.h
  PlayerState& player;        // player/player.h
  SystemBuff& systemBuff;     // player/system_buff.h
  PurchaseState& purchase;    // purchase/purchase.h
  BagState& bag;              // bag/bag.h
  ItemsState& items;          // items/items.h
  ForgeState& forge;          // forge/forge.h
  ShopState& shop;            // shop/shop.h
  AmuletState& amulet;        // amulet/amulet.h
  BattleState& battle;        // battle/battle.h
  MainTaskInfo& mainTask;     // main_task/main_task.h
  SkillInfo& skill;           // skill/skill.h
  SoulState& soul;            // soul/soul.h
  StarState& star;            // star/star.h
  FarmInfo& farm;             // pet/farm.h
  HenshinInfo& henshin;       // henshin/henshin.h
  WizardInfo& wizard;         // wizard/wizard.h
  TrainingState& training;    // training/training.h
  MercenaryState& mercenary;  // mercenary/mercenary.h
  LotteryInfo& lottery;       // lottery/lottery.h
  AtlasState& atlas;          // atlas/atlas.h
  RoomsState& rooms;          // rooms/rooms.h
  TowerInfo& tower;           // tower/tower.h
  RiskState& risk;            // risk/risk.h
  ArchState& arch;            // arch/arch.h
  DoorInfo& door;             // door/door.h
  CoastState& coast;          // coast/coast.h
  ChaltourState& chaltour;    // chaltour/chaltour.h
  ArenaInfo& arena;           // arena/arena.h
  ArenaNewInfo& arenaNew;     // arena/arena_new.h
  TourState& tour;            // tour/tour.h
  SlaveState& slave;          // slave/slave.h
  RankState& rank;            // rank/rank.h
  LeagueState& league;        // league/league.h
  ManorState& manor;          // manor/manor.h
  ChatState& chat;            // chat/chat.h
  FriendsState& friends;      // friends/friends.h
  MailState& mail;            // mail/mail.h
  AuctionInfo& auction;       // auction/auction.h
  ActivityState& activity;    // activity/activity.h
  DayTaskState& dayTask;      // day_task/day_task.h
  SignInfo& sign;             // sign/sign.h
  CardInfo& card;             // card/card.h
  QuestionInfo& question;     // question/question.h
  TreeInfo& tree;             // tree/tree.h
  TurnState& turn;            // turn/turn.h

 private:
  void forgetStageChoice();
};

inline ClientDelegate& client() { return ClientDelegate::shared(); }
