/*
 * Sends the commands for mail, announcements and feedback, passing the arguments on under the keys
 * that go with each command. Apart from viewing a notice, which also changes the local model,
 * these calls leave the mail lists as they are. Removing a message here therefore does not take it
 * out of the kept list; MailState does that.
 */
#include "client/mail/mail_requests.h"

#include "client/client.h"
#include "client/mail/mail.h"
#include "client/request.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/commands/session.h"
#include "core/constants/commands/social.h"
#include "core/constants/keys/common.h"

void MailRequests::sendSystemGetNewMsg(int lastNoticeId) { send(cmd::sysGetNewMsg, {{key::nid, lastNoticeId}}); }
void MailRequests::sendSystemSetMsgTime() { send(cmd::sysSetMsgTime); }
void MailRequests::sendSystemRemoveMsg(int id) { send(cmd::sysRemoveMsg, {{key::id, id}}); }
void MailRequests::sendSystemViewNotice(int id) {
  // The notice reads as seen at once.
  for (PopupNotice& notice : model().mail.popupNotices) {
    // The loop variable is a reference, so the change lands in the model. An id that matches
    // nothing changes nothing, yet the command is still sent.
    if (notice.id == id) notice.isNew = false;
  }
  send(cmd::sysViewNotice, {{key::id, id}});
}

void MailRequests::sendBuddySendMsg(int uid, std::string_view receiver, std::string_view text, bool isBeg) {
  Middle::setFlurryEvent("buddy_send_msg");
  // Name and uid both go out, so a mail addressed by name carries uid 0 beside it.
  send(cmd::budSendMsg, {{key::rec, receiver}, {key::cnt, text}, {key::uid, uid}, {key::isBeg, isBeg}});
}

void MailRequests::sendBuddyGetMsg(int id) { send(cmd::budGetMsg, {{key::id, id}}); }
void MailRequests::sendBuddyRemoveMsg(int id) { send(cmd::budRemoveMsg, {{key::id, id}}); }
void MailRequests::sendSystemGetFeedback() { send(cmd::sysGetFeedback); }
void MailRequests::sendSystemFeedback(std::string_view text) { send(cmd::sysFeedback, {{key::cnt, text}}); }
