/*
 * Keeps the training rooms, the seats of one room and the player's own training in
 * `model().training`. Seats are stored only for the room in `trainRoomIndex`, so that index must
 * be set before a seat reply arrives. Several commands share the seat update and differ in whether
 * they empty the seats first and in which events follow. A type of `None` means that the player is
 * not training, and stopping, finishing and a room list without training details all lead there.
 */
#include "handlers/training_replies.h"

#include <algorithm>

#include "client/client.h"
#include "client/training/training.h"
#include "client/training/training_parsers.h"
#include "core/constants/commands/growth.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/growth.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "core/words.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

void dealTrainRoom(const Reply& reply) {
  TrainingState& training = model().training;
  // The level is sent once for the whole list, so it is copied into each room.
  const int levelBand = reply.integer(key::tLevel);
  training.robsLeft = reply.integer(key::gTimes);
  training.trainRooms = reply.list(key::list, [&](const Reply& room) {
    return TrainingRoom{.tlevel = levelBand,
                        .rid = room.integer(key::rid),
                        .cur = room.integer(key::cur),
                        .cap = room.integer(key::cap)};
  });
  // Missing details mean that the player is not training. The type has to be reset here, or an
  // earlier training would seem to go on.
  if (const Reply info = reply.object(key::info)) {
    updateTrainInfo(info);
  } else {
    training.trainInfo.type = TrainType::None;
  }
  fire(event::refreshTrainRoom);
}

TrainingSeat readSeat(const Reply& object, int roomId) {
  TrainingSeat seat{.rid = roomId, .sid = object.integer(key::sid), .uid = object.integer(key::uid)};
  // A user id of zero or less marks an empty seat. It keeps its room and seat ids so that it can
  // still be shown, and the occupant's fields and timers stay at their defaults.
  if (seat.uid <= 0) return seat;
  seat.name = object.text(key::name);
  seat.icon = object.integer(key::icon);
  seat.lv = object.integer(key::lv);
  seat.ltime.start(object.integer(key::lTime));
  seat.pltime.start(object.integer(key::plTime));
  return seat;
}

/// Only the seats of the room on show are kept: false for another room's.
bool updateTrainRoom(const Reply& reply) {
  TrainingState& training = model().training;
  const int roomId = reply.integer(key::rid);
  if (roomId != training.trainRoomIndex) return false;
  // The room id comes from the reply itself and is given to each seat, since the entries' own
  // fields are not consulted for it.
  training.trainSeats = reply.list(key::list, [&](const Reply& seat) { return readSeat(seat, roomId); });
  fire(event::refreshTrainSeatStatus);
  return true;
}

/// The seats' status is redrawn once, whichever room the reply is for.
void dealSeatsChanged(const Reply& reply) {
  // `updateTrainRoom` fires this event itself when it stores the seats, so it is added only for
  // another room's reply. Firing it without the check would redraw twice.
  if (!updateTrainRoom(reply)) fire(event::refreshTrainSeatStatus);
}

// Run before the reply is handled, so old seats do not remain on show if the answer is for another
// room and stores nothing.
void forgetSeats() { model().training.trainSeats.clear(); }

void dealTrainNormal(const Reply& reply) { updateTrainInfo(reply.object(key::info)); }

void dealTrainStop(const Reply& reply) {
  TrainingState& training = model().training;
  training.trainInfo.type = TrainType::None;
  Utility::showInfo(word("infoWord.plist", "train_finish", reply.integer(key::exp)));
  // The player's seat is freed locally, as this reply is not read for a new seat list. A user id
  // of 0 is what `readSeat` takes for an empty seat. If the player's seat is not among those
  // stored, nothing is changed.
  const auto own = std::ranges::find_if(training.trainSeats, ClientDelegate::isMe, &TrainingSeat::uid);
  if (own != training.trainSeats.end()) own->uid = 0;
  fire(event::refreshTrainSeatStatus);
}

void dealTrainGetTuneNum(const Reply& reply) {
  fire(event::refreshTrainProtectLowNum, reply.integer(key::num1));
  fire(event::refreshTrainProtectAdvNum, reply.integer(key::num2));
}

void dealReceiveTrainFinish(const Reply& push) {
  model().training.trainInfo.type = TrainType::None;
  // The training is over in any case, but the seats are read only if the message names a room.
  if (push.has(key::rid)) updateTrainRoom(push);
}

}  // namespace
}  // namespace NetPort

void addTrainingReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::traRoom, dealTrainRoom).readsNoCode();
  table.add(cmd::traSeat, updateTrainRoom).before(forgetSeats).fires(event::refreshTrainSeat).readsNoCode();
  table.add(cmd::traNormal, dealTrainNormal);
  table.add(cmd::traSpecial, dealSeatsChanged).before(forgetSeats).warns({{11, "train_invalid"}});
  table.add(cmd::traProtect, dealSeatsChanged).warns({{26, "train_protect_no_times"}});
  table.add(cmd::traStop, dealTrainStop);
  table.add(cmd::traGetTuneNum, dealTrainGetTuneNum).silent();
  table.add(cmd::recTrainFinish, dealReceiveTrainFinish).readsNoCode();
}
