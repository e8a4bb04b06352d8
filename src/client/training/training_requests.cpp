/*
 * Sends the training room commands and keeps track of the room on view. Asking for a room's seats
 * records that room, and leaving resets it; the fights, protection and training itself report the
 * player's level before they are sent.
 */
#include "client/training/training_requests.h"

#include "client/client.h"
#include "client/request.h"
#include "client/training/training.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/growth.h"
#include "core/constants/keys/common.h"
#include "core/constants/player_vars.h"

void TrainingRequests::sendTrainRoom() { send(cmd::traRoom); }
void TrainingRequests::sendTrainSeat(int roomId) {
  // The reply's seats are kept only for the room on view.
  model().training.trainRoomIndex = roomId;
  // Goes out after the room is recorded, so the reply is matched against the new room and not the
  // previous one.
  send(cmd::traSeat, {{key::rid, roomId}});
}

// Changes the model without telling the server.
void TrainingRequests::leaveTrainRoom() { model().training.trainRoomIndex = TrainingState::noRoom; }
void TrainingRequests::sendTrainGetTuneNum() { send(cmd::traGetTuneNum); }

void TrainingRequests::sendTrainNormal(int type) {
  Middle::setFlurryEvent("train_normal", "level", model().getMyIntVar(var::level), "type", type);
  send(cmd::traNormal, {{key::type, type}});
}

// Takes the seat first and the room second, as `sendTrainFight` does; both are integers, so
// swapped arguments would still compile.
void TrainingRequests::sendTrainSpecial(int seatId, int roomId) {
  Middle::setFlurryEvent("train_special", "level", model().getMyIntVar(var::level));
  send(cmd::traSpecial, {{key::sid, seatId}, {key::rid, roomId}});
}

void TrainingRequests::sendTrainFight(int seatId, int roomId) {
  Middle::setFlurryEvent("train_fight", "level", model().getMyIntVar(var::level));
  send(cmd::traFight, {{key::sid, seatId}, {key::rid, roomId}});
}

void TrainingRequests::sendTrainProtect(int type) {
  Middle::setFlurryEvent("train_protect", "level", model().getMyIntVar(var::level), "type", type);
  send(cmd::traProtect, {{key::type, type}});
}

void TrainingRequests::sendTrainStop() {
  Middle::setFlurryEvent("train_stop", "level", model().getMyIntVar(var::level));
  send(cmd::traStop);
}
