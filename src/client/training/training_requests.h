#pragma once

/// The training rooms.
struct TrainingRequests {
  static void sendTrainRoom();
  static void sendTrainSeat(int roomId);
  static void sendTrainGetTuneNum();
  /// `type` is 1 for normal training and 2 for a VIP's.
  static void sendTrainNormal(int type);
  static void sendTrainSpecial(int seatId, int roomId);
  static void sendTrainFight(int seatId, int roomId);
  static void sendTrainProtect(int type);
  static void sendTrainStop();
};
