/*
 * Updates the player's own training seat in the model from a reply and then announces the change.
 */
#include "client/training/training_parsers.h"

#include "client/client.h"
#include "client/countdown_parser.h"
#include "client/training/training.h"
#include "core/constants/events/growth.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"

void NetPort::updateTrainInfo(const Reply& info) {
  TrainInfo& seat = model().training.trainInfo;
  info.update(key::type, seat.type);
  info.update(key::rid, seat.rid);
  info.update(key::sid, seat.sid);
  info.update(key::lv, seat.lv);
  updateCountdown(info, key::lTime, seat.ltime);
  updateCountdown(info, key::plTime, seat.pltime);
  // Fired after all fields and both countdowns are updated, so that a listener reading the model
  // sees the new seat.
  fire(event::refreshTrainSeatStatus);
}
