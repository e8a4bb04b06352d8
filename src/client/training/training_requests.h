#pragma once

/// The training rooms.
namespace TrainingRequests {
void sendTrainRoom();
void sendTrainSeat(int roomId);
/// No room is on view any more: seats that come belong to none.
void leaveTrainRoom();
void sendTrainGetTuneNum();
/// `type` is 1 for normal training and 2 for a VIP's.
void sendTrainNormal(int type);
void sendTrainSpecial(int seatId, int roomId);
void sendTrainFight(int seatId, int roomId);
void sendTrainProtect(int type);
void sendTrainStop();
}  // namespace TrainingRequests
