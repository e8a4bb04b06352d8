#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "screens/adventure/tomb/arch_room_list_layer.h"
#include "screens/adventure/tomb/oxygen_gauge.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// One room of a run: the hero runs down a corridor into it, what it holds slides in, and its event is played out. Over
/// the room list, its father, which it hides and hands back when it closes; on its own scene it has none.
class ArchRoomLayer : public UILayer {
 public:
  bool init() override;
  /// The room's number, its way on and its gauge.
  static void preload(PreloadList& list);
  void handleClose() override;

  /// The pictures of the guessing game's two hands, 0 to 2, for the player's hand and the result; none for a hand
  /// outside 1 to 3.
  static std::optional<std::pair<int, int>> guessImages(int hand, int result);
  /// The wall of a room's corridor.
  static std::string wallOf(int room);

 private:
  void bindEvents();
  void showRoomNo(int room);
  void enterNextRoom();

  // The run down the corridor
  void showRun(std::function<void()> onEnd);
  void onRuning(float seconds);
  void createSelfRole(const std::string& file, Point offset);
  void showStand();
  void showWin();
  void showFail();

  // What the room holds
  void showItemOut();
  void addContent(Owned<Node> content, bool isAction);
  void handleItemShowed();
  void showEvent(int type, int sub);
  void showOnlyButton(std::string_view suffix);
  void clearEvent();
  void emptyHolder();
  Node* eventButton(std::string_view suffix) const;

  void handleGetReward();
  void handleItemPicked();
  void handleContinue();
  void handleFight();
  void handleEnterDeep();
  void handleGuess(int hand);
  void handleExchange();
  void handleRescue();
  void handleConfigTeam();
  void handlelViewEnemy();
  void handleCheck();

  void eventRoomDetailGot();
  void eventGotoResultGot();
  void eventRewarded();
  void eventGuessResultGot();
  void showGuessImage();
  void doGuessResult();
  void eventEnemyShowed();
  void eventExchanged();
  void flyGold();

  void showFace(int face);
  void displayFace(int face);
  void hideFace();
  void eventRefreshO2();
  void eventO2Down();
  void placeCostIcons();

  Handle<ArchRoomListLayer> list_;
  std::optional<OxygenGauge> oxygen_;
  Handle<ActionSprite> hero_;
  Handle<ActionSprite> go_;
  Node* strips_[2] = {nullptr, nullptr};
  std::map<std::string, Node*> eventLayers_;

  int pendingFace_ = 0;
  float runMs_ = 0, ranMs_ = 0;
  int hand_ = 0;
  bool running_ = false, picking_ = false, showing_ = false;
  std::string eventKey_;
  int eventType_ = 0;
  std::function<void()> runEnd_;
};
