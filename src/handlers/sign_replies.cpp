/*
 * Keeps the sign-in calendar and its reward boxes in the model. One reply loads the complete
 * state; the replies to signing, signing afterwards and taking a reward then change parts of it.
 * Those three may each report one box, which updateSigBoxList merges into the list. The matching
 * event fires once the model is current.
 */
#include "handlers/sign_replies.h"

#include "client/client.h"
#include "client/sign/sign.h"
#include "client/sign/sign_parsers.h"
#include "core/checked.h"
#include "core/constants/commands/activities.h"
#include "core/constants/events/activities.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

SignBox readBox(const Reply& entry) {
  return {.id = entry.integer(key::id),
          .nid = entry.integer(key::nid),
          .icon = entry.integer(key::icon),
          .rec = entry.integer(key::rec),
          .cnt = entry.integer(key::cnt)};
}

// Merges one reported box into the list. If box 3 is held, just its "rec" changes, and its icon
// and count survive; if not, a new entry is added with the id and "rec" alone. A reply without
// "id" reports no box and changes nothing.
void updateSigBoxList(const Reply& reply) {
  if (!reply.has(key::id)) return;
  const SignBox told{.id = reply.integer(key::id), .rec = reply.integer(key::rec)};
  auto& boxes = model().sign.boxes;
  if (SignBox* held = findBy(boxes, &SignBox::id, told.id)) {
    held->rec = told.rec;
  } else {
    boxes.push_back(told);
  }
}

void dealSigGetInfo(const Reply& reply) {
  // Assigns the whole state, so boxes added by updateSigBoxList since the last load are replaced
  // by the server's list.
  model().sign = {.signTimes = reply.integers(key::signTime),
                  .curTime = reply.integer(key::curTime),
                  .signCount = reply.integer(key::signCnt),
                  .agCount = reply.integer(key::agCnt),
                  .dia = reply.integer(key::dia),
                  .canSign = reply.flag(key::sign),
                  .boxes = reply.list(key::boxes, readBox)};
  fire(event::checkInGetInfo);
}

void dealSigSign(const Reply& reply) {
  // Cleared without asking the reply: a successful sign uses up today's chance, and the screen
  // must see that when the event fires.
  model().sign.canSign = false;
  NetPort::updateSigSignList(reply);
  updateSigBoxList(reply);
  fire(event::checkInSign);
}

// Leaves canSign alone, since making up for a missed day does not use today's sign. The remaining
// count and the price are taken anew from the reply.
void dealSigAgSign(const Reply& reply) {
  NetPort::updateSigSignList(reply);
  model().sign.agCount = reply.integer(key::agCnt);
  model().sign.dia = reply.integer(key::dia);
  updateSigBoxList(reply);
  fire(event::checkInAgSign);
}

void dealSigRecRew(const Reply& reply) {
  // The box must be updated first, so that the screen redraws it as received.
  updateSigBoxList(reply);
  fire(event::checkInRecRew);
  Utility::showInfoWithKey("get_ok");
}

}  // namespace

void addSignReplies(ReplyTable& table) {
  table.add(cmd::sigGetInfo, dealSigGetInfo);
  table.add(cmd::sigSign, dealSigSign);
  table.add(cmd::sigAgSign, dealSigAgSign);
  table.add(cmd::sigRecRew, dealSigRecRew).warns({{8, "use_fullbag"}});
}
