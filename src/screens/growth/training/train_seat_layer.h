#pragma once

#include <string>
#include <string_view>

#include "client/training/training.h"
#include "ui/screen/ui_layer.h"

class TrainRoomLayer;

/// One seat of a training room: free, the player's own, or another player's, which may be robbed unless shielded.
/// It lives in the room screen's list, which hands it its touches.
class TrainSeatLayer : public UILayer {
 public:
  TrainSeatLayer(TrainingSeat seat, TrainRoomLayer& room) : seat_(std::move(seat)), room_(room) {}
  bool init() override;

  /// The mark on the player's own seat, among the localised pictures.
  static std::string ownSeatMark();
  static constexpr std::string_view shieldEffect = "ui-fanghu.act";

 private:
  void refresh();
  void setTouchRect();
  void setMySeatFlag(Node& ground);
  void refreshTime();
  bool isOwn() const;

  void handleSitDown();
  void handleRobSeat();
  void handleStop();
  void handleProtect();

  TrainingSeat seat_;
  TrainRoomLayer& room_;
};
