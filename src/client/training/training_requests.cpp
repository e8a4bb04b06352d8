#include "client/training/training_requests.h"

#include "client/client.h"
#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/growth.h"
#include "core/constants/keys/common.h"
#include "core/constants/player_vars.h"

void TrainingRequests::sendTrainRoom() { send(cmd::traRoom); }
void TrainingRequests::sendTrainSeat(int roomId) { send(cmd::traSeat, {{key::rid, roomId}}); }
void TrainingRequests::sendTrainGetTuneNum() { send(cmd::traGetTuneNum); }

void TrainingRequests::sendTrainNormal(int type) {
  Middle::setFlurryEvent("train_normal", "level", client().getMyIntVar(var::level), "type", type);
  send(cmd::traNormal, {{key::type, type}});
}

void TrainingRequests::sendTrainSpecial(int seatId, int roomId) {
  Middle::setFlurryEvent("train_special", "level", client().getMyIntVar(var::level));
  send(cmd::traSpecial, {{key::sid, seatId}, {key::rid, roomId}});
}

void TrainingRequests::sendTrainFight(int seatId, int roomId) {
  Middle::setFlurryEvent("train_fight", "level", client().getMyIntVar(var::level));
  send(cmd::traFight, {{key::sid, seatId}, {key::rid, roomId}});
}

void TrainingRequests::sendTrainProtect(int type) {
  Middle::setFlurryEvent("train_protect", "level", client().getMyIntVar(var::level), "type", type);
  send(cmd::traProtect, {{key::type, type}});
}

void TrainingRequests::sendTrainStop() {
  Middle::setFlurryEvent("train_stop", "level", client().getMyIntVar(var::level));
  send(cmd::traStop);
}
