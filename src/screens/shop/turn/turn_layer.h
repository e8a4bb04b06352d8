#pragma once

#include <array>
#include <vector>

#include "client/turn/turn.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class ScrollList;
struct TurnInfo;

/// The lottery wheels: three of them, each of up to eight prizes, drawn once or several times at a time. A single
/// draw spins the wheel and slows it so that it stops on the server's prize; a several-draw turns to each prize in
/// turn. A ticker tells of other players' wins, and a list of the player's own.
class TurnLayer : public UILayer {
 public:
  /// What the wheel is doing.
  enum class DrawState { Idle = 0, Waiting = 1, Spinning = 2, Showing = 3 };

  /// The slots of every colour and kind, the wheels' arrows and their cards: the answer that comes after the screen
  /// opens only picks among them.
  static void preload(PreloadList& list);
  bool init() override;
  void onTouchBegan(const Touch& touch) override;
  void handleHelp() override;

  DrawState drawState() const { return state_; }
  /// The wheel's turn, in degrees.
  float wheelRotation() const;

 private:
  void handleTurnType(int type);
  void handleDivine(int index);
  /// Each spin slows by its own factor.
  void randomSpeedDown();
  void sendDivine(int index);
  void handleGetReward();
  void handleMyReward();
  void handleTurnReward(int slot);

  void event_refresh_turn_info();
  void event_refresh_divine_buttons();
  void event_turn_divine_succeed();
  void event_turn_divine_fail();
  void event_turn_get_reward();
  /// A refusal that names no command: the draw is taken as refused if it is the one out.
  void event_fail();

  void refreshTurnCount();
  void refreshTurnTuneCount();
  void refreshItemCount();
  void run(float dt);
  void stopRotat();
  void rewardEffect();
  void rewardEffectEnd();
  void flyReward(Node& slotIcon, const MyTurnReward& reward);
  /// A prize that has no spin of its own to wait for, such as that of a draw that timed out.
  void flyWithoutSpin(const std::vector<MyTurnReward>& rewards);
  void addTurnNotice(const TurnNotice& notice);
  void removeDescription();

  const TurnInfo* currentInfo() const;
  Node* slotIcon(int slot) const;
  int cardsHeld() const;

  DrawState state_ = DrawState::Idle;
  int drawIndex_ = 0;
  int direction_ = 0;
  float speed_ = 0;
  float decay_ = 0.98f;
  float waitTimer_ = 0, noticeTimer_ = 0, bigPrizeTimer_ = 0;
  bool busy_ = false;
  bool bigPrizeShown_ = false;
  std::array<bool, 2> cannotPay_{};
  /// The draws sent, and the replies heard to them. A reply names no draw, but they come in the order of the draws,
  /// so only the reply to the newest draw moves the wheel.
  int drawsSent_ = 0, drawsAnswered_ = 0;
  /// The prizes of the draw that the wheel shows, still to fly.
  std::vector<MyTurnReward> showing_;

  Node* wheel_ = nullptr;
  ScrollList* myRewards_ = nullptr;
  ScrollList* ticker_ = nullptr;
  Handle<Node> description_;
};

/// The player's recent wins, newest first.
class TurnMyRewardListLayer : public UILayer {
 public:
  bool init() override;
};
