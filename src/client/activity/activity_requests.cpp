/*
 * Turns each thing the player can do in an activity into one command to the server. Most of these
 * functions only pack an id, and where needed a line's id, into the message, and keep nothing. The
 * exceptions write to the activity state before they send: the list request stores where to open,
 * and the requests that take something in the shared types 11 to 13 record themselves as the
 * player's own, so that the reply can be told from those meant for others.
 */
#include "client/activity/activity_requests.h"

#include "client/activity/activity.h"
#include "client/client.h"
#include "client/request.h"
#include "core/constants/commands/activities.h"
#include "core/constants/keys/activities.h"
#include "core/constants/keys/common.h"

namespace {

/// Everybody who has a shared activity open hears its replies; this one is the player's own.
void recordMyRequest(ActivityRequest request) {
  // There is room for one request only: a second one overwrites the type of the first.
  // `forgetMyActivityRequest` clears both fields together.
  model().activity.isMyGet = true;
  model().activity.myGetType = request;
}

}  // namespace

void ActivityRequests::sendActivityGetList(int firstType) {
  // The type stays on the client, as the command carries no arguments; it has to be stored for
  // when the list arrives. With -1 the events screen chooses for itself.
  model().activity.iDefaultType = firstType;
  send(cmd::actGetList);
}

// Each type has a command of its own, so the id has to belong to an activity of the type in the
// function's name. There is no number 9 here, because that one takes no id and stands further
// down.
void ActivityRequests::sendActivityInit1(int id) { send(cmd::actInit1, {{key::id, id}}); }
void ActivityRequests::sendActivityInit2(int id) { send(cmd::actInit2, {{key::id, id}}); }
void ActivityRequests::sendActivityInit3(int id) { send(cmd::actInit3, {{key::id, id}}); }
void ActivityRequests::sendActivityInit4(int id) { send(cmd::actInit4, {{key::id, id}}); }
void ActivityRequests::sendActivityInit5(int id) { send(cmd::actInit5, {{key::id, id}}); }
void ActivityRequests::sendActivityInit6(int id) { send(cmd::actInit6, {{key::id, id}}); }
void ActivityRequests::sendActivityInit7(int id) { send(cmd::actInit7, {{key::id, id}}); }
void ActivityRequests::sendActivityInit8(int id) { send(cmd::actInit8, {{key::id, id}}); }
void ActivityRequests::sendActivityInit10(int id) { send(cmd::actInit10, {{key::id, id}}); }
void ActivityRequests::sendActivityInit11(int id) { send(cmd::actInit11, {{key::id, id}}); }
void ActivityRequests::sendActivityInit12(int id) { send(cmd::actInit12, {{key::id, id}}); }
void ActivityRequests::sendActivityInit13(int id) { send(cmd::actInit13, {{key::id, id}}); }
// These send the same single id as the group above but under different commands, so the caller
// decides whether this is a first opening or a later one.
void ActivityRequests::sendActivityGetInfo1(int id) { send(cmd::actGetInfo1, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo2(int id) { send(cmd::actGetInfo2, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo3(int id) { send(cmd::actGetInfo3, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo4(int id) { send(cmd::actGetInfo4, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo5(int id) { send(cmd::actGetInfo5, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo6(int id) { send(cmd::actGetInfo6, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo7(int id) { send(cmd::actGetInfo7, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo8(int id) { send(cmd::actGetInfo8, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo10(int id) { send(cmd::actGetInfo10, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo11(int id) { send(cmd::actGetInfo11, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo12(int id) { send(cmd::actGetInfo12, {{key::id, id}}); }
void ActivityRequests::sendActivityGetInfo13(int id) { send(cmd::actGetInfo13, {{key::id, id}}); }

void ActivityRequests::sendActivityReceive1(int id, int detailId) {
  send(cmd::actRec1, {{key::id, id}, {key::detId, detailId}});
}

// Type 2 is the betting activity, which has one stake instead of a list of lines, so no line is
// named.
void ActivityRequests::sendActivityReceive2(int id) { send(cmd::actRec2, {{key::id, id}}); }

void ActivityRequests::sendActivityReceive3(int id, int detailId) {
  send(cmd::actRec3, {{key::id, id}, {key::detId, detailId}});
}

void ActivityRequests::sendActivityReceive4(int id, int detailId) {
  send(cmd::actRec4, {{key::id, id}, {key::detId, detailId}});
}

void ActivityRequests::sendActivityReceive5(int id, int detailId) {
  send(cmd::actRec5, {{key::id, id}, {key::detId, detailId}});
}

void ActivityRequests::sendActivityReceive6(int id, int detailId) {
  send(cmd::actRec6, {{key::id, id}, {key::detId, detailId}});
}

void ActivityRequests::sendActivityReceive7(int id, int detailId) {
  send(cmd::actRec7, {{key::id, id}, {key::detId, detailId}});
}

void ActivityRequests::sendActivityReceive8(int id, int detailId) {
  send(cmd::actRec8, {{key::id, id}, {key::detId, detailId}});
}

void ActivityRequests::sendActivityReceive10(int id, int detailId) {
  send(cmd::actRec10, {{key::id, id}, {key::detId, detailId}});
}

// The request is recorded before it is sent, so the mark is in place whenever the reply comes.
void ActivityRequests::sendActivityReceive11(int id, int detailId) {
  recordMyRequest(ActivityRequest::ReceiveDrop);
  send(cmd::actRec11, {{key::id, id}, {key::detId, detailId}});
}

void ActivityRequests::sendActivityReceive12(int id, int detailId) {
  recordMyRequest(ActivityRequest::Reserve);
  send(cmd::actRec12, {{key::id, id}, {key::detId, detailId}});
}

void ActivityRequests::sendActivityReceive13(int id, int detailId) {
  recordMyRequest(ActivityRequest::PanicBuy);
  send(cmd::actRec13, {{key::id, id}, {key::detId, detailId}});
}

// Shares type 11 with `sendActivityReceive11`; the recorded request is what tells the two apart
// when a reply arrives.
void ActivityRequests::sendActivityDrop11(int id, int detailId) {
  recordMyRequest(ActivityRequest::Drop);
  send(cmd::actDrop11, {{key::id, id}, {key::detId, detailId}});
}

// Leaving does not clear the player's recorded request; that is left to `forgetMyActivityRequest`.
void ActivityRequests::sendActivityExit11(int id) { send(cmd::actExit11, {{key::id, id}}); }
void ActivityRequests::sendActivityExit12(int id) { send(cmd::actExit12, {{key::id, id}}); }
void ActivityRequests::sendActivityExit13(int id) { send(cmd::actExit13, {{key::id, id}}); }
// The store's month card needs no id, neither to ask for its state nor to collect its reward.
void ActivityRequests::sendActivityGetInfo9() { send(cmd::actGetInfo9); }
void ActivityRequests::sendActivityReceive9() { send(cmd::actRec9); }
void ActivityRequests::sendActivityMonthCard() { send(cmd::mCardInit); }
void ActivityRequests::sendActivityMonthCardGetInfo() { send(cmd::mCardGetInfo); }
// Among the requests for the earned cards, only this one takes an argument: the type of the card
// wanted.
void ActivityRequests::sendActivityMonthCardBuy(int type) { send(cmd::mCardBuy, {{key::type, type}}); }
void ActivityRequests::sendActivityMonthCardGet() { send(cmd::mCardRec); }
