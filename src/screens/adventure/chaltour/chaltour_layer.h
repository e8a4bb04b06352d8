#pragma once

#include <cstdint>
#include <vector>

#include "client/chaltour/chaltour.h"
#include "ui/screen/ui_layer.h"

class PreloadList;

class ClipLayer;

/// The challenge tournament: a ladder of opponents on cards that the finger swipes through, the one in focus raised.
/// The player beats them one after another, with a few attempts, and gathers gold, reputation and boxes on the way.
class ChalTourLayer : public UILayer {
 public:
  /// What the ladder's answer builds: its cards and the stage's digits.
  static void preload(PreloadList& list);

  bool init() override;
  /// Back to the home screen.
  void handleClose() override;

  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void bindButtons();
  void handleRule();
  void handleRank();
  void handleGetBox();
  void handleHead();
  void handleSkill();
  /// The details of the opponent on that stage.
  void handleCheck(int stage);
  void handleFight();
  void startFight();
  void handleNext();
  void handleGetReward();
  void handleBuff();

  void event_refresh();
  void event_refresh_reward();
  void event_refresh_box();
  void event_not_data();
  void event_showRoleInfo();

  /// The card in focus moves one place: 1 to the right, -1 to the left.
  void moveRoleLayer(int direction);
  /// After a slide or a redraw.
  void moveRoleEnd();
  void standStatuesLater();
  /// A frame's share of the statues left to stand.
  void standStatues();
  /// Whether the card has its figures.
  bool stands(int position) const;
  void showCard(int position, bool inFocus);
  void showWinRate(const Top16User& hero);
  const Top16User* heroOf(int position) const;

  ClipLayer* winRate_ = nullptr;
  Node* strip_ = nullptr;
  Point stripStart_;
  /// Card positions, from 0.
  int current_ = 0;
  int previous_ = -1;
  bool moving_ = false;
  /// A fight is asked for and its answer has not come.
  bool fightAsked_ = false;
  /// Of each card in turn, the opponent's place in the model's list.
  std::vector<int> heroPositions_;
  std::vector<Node*> cards_;
  /// The cards whose statues are still to stand, the next first.
  std::vector<int> unstood_;
  bool standing_ = false;
  std::uint64_t drawnFrame_ = 0;
  /// The sideways move of the finger, which a swipe goes by; none for a finger that came down on a button.
  float swipe_ = 0;
  bool swipes_ = false;
};
