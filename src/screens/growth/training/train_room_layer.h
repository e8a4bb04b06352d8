#pragma once

#include <array>
#include <vector>

#include "client/training/training.h"
#include "screens/growth/training/train_rates.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class PagedScrollLayer;
class TrainSeatLayer;

/// The training room: the normal and the VIP seat of the player's own, and the numbered rooms whose seats every
/// player shares, where a seat may be robbed by a fight or shielded for a while. The server rules them all.
class TrainRoomLayer : public UILayer {
 public:
  bool init() override;
  /// The rooms' cards and the player's own mark.
  static void preload(PreloadList& list);
  void handleHelp() override;
  void onCleanUp() override;

  const TrainRates& rates() const { return rates_; }

 private:
  enum View { Nothing = 0, Normal = 1, Vip = 2, Room = 3 };

  void bindButtons();
  void startClouds();
  void run();

  void event_refreshRoom();
  void event_refreshSeat();
  void event_refreshSeatStatus();
  void sendGetRoomInfo();
  void handleBtnNormal();
  void handleBtnVip();
  void handleEnterRoom(std::size_t index);

  void createRoomListItem(std::size_t first);
  Owned<Node> createRoom(const TrainingRoom& room, std::size_t index);
  void createSeatListItem(std::size_t first);
  Owned<TrainSeatLayer> createSeat(const TrainingSeat& seat);
  void setMyRoomFlag(Node& room);
  void rebuildSeats();
  void refreshExpPerHour();
  void refreshRobTimes(int count);
  void showBeside(const char* title, const std::string& text);
  int coatId();

  PagedScrollLayer* roomList_ = nullptr;
  PagedScrollLayer* seatList_ = nullptr;
  std::array<Node*, 4> clouds_{};
  View view_ = Nothing;
  std::vector<TrainingSeat> seats_;
  TrainRates rates_;
  int coatId_ = -1;
};
