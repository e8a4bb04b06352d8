#pragma once

#include <string>
#include <vector>

#include "client/countdown.h"
#include "client/model_state.h"

enum class TrainType { None = 0, Normal = 1, Vip = 2, Special = 3 };

/// The player's own training.
struct TrainInfo {
  TrainType type = TrainType::None;
  int rid = 0;  ///< room
  int sid = 0;  ///< seat
  int lv = 0;
  Countdown ltime;   ///< until it ends
  Countdown pltime;  ///< until its protection ends
};

struct TrainingRoom {
  int tlevel = 0;  ///< the level band, the same for every room
  int rid = 0;
  int cur = 0;  ///< seats taken
  int cap = 0;  ///< seats in all
};

struct TrainingSeat {
  int rid = 0;
  int sid = 0;
  int uid = 0;  ///< the occupant; 0 or less for a free seat
  std::string name;
  int icon = 0;
  int lv = 0;
  Countdown ltime;   ///< until the training ends
  Countdown pltime;  ///< until the protection ends
};

struct TrainingState : ModelState {
  static constexpr int noRoom = -1;

  TrainInfo trainInfo;
  int robsLeft = 0;  ///< "gtimes": fights for a seat left today
  std::vector<TrainingRoom> trainRooms;
  int trainRoomIndex = noRoom;           ///< id of the room that the screen shows
  std::vector<TrainingSeat> trainSeats;  ///< of that room
};
