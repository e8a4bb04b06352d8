#pragma once

#include <optional>
#include <vector>

#include "screens/adventure/tomb/oxygen_gauge.h"
#include "ui/figure/action_sprite.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class RoleHeadLayer;

/// How far a room of the run has been explored.
enum class RoomState { Unexplored = 0, Explored = 1, Finished = 2 };

/// The map of the tomb being explored: its fifteen rooms, the oxygen, the run's pass reward and the end of the run. A
/// room opens over it, and hands it back when it closes.
class ArchRoomListLayer : public UILayer {
 public:
  bool init() override;
  /// The rooms' numbers and stars, the reward's glow and the gauge.
  static void preload(PreloadList& list);
  void handleClose() override;

  /// Asks for the rooms again: when the list is built, and whenever a room closes.
  void reEnter();

  /// By the room's number in the list of the run; a room that it does not hold is unexplored.
  static RoomState getRoomState(int room);
  /// The first unexplored room after `room`, other than the current one, and else the first before it; 0 for none.
  static int getRandomRoomNo(int room);

 private:
  void numberRooms();
  void eventListDataGot();
  void eventRefreshO2();
  void eventRewardGot();
  void showPassReward(bool restart);
  void step();

  void handelEnterRoom(int room);
  void handleReset();
  void confirmReset();

  std::optional<OxygenGauge> oxygen_;
  std::vector<Handle<Node>> blinks_;
  Handle<ActionSprite> rewardGlow_;
  RoleHeadLayer* headBar_ = nullptr;
};
