#include "client/sign/sign_parsers.h"

#include "client/client.h"
#include "client/sign/sign.h"
#include "core/constants/keys/common.h"

void NetPort::updateSigSignList(const Reply& reply) {
  SignInfo& sign = model().sign;
  // The day is added only when update reports a value, so a reply without one leaves the calendar
  // as it is.
  if (int day = 0; reply.update(key::signTime, day)) sign.signTimes.push_back(day);
  reply.update(key::signCnt, sign.signCount);
}
