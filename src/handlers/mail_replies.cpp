/*
 * Keeps mail, announcements and feedback in the model, fed by replies and by messages that the
 * server pushes. dealSystemGetNewMsg replaces the waiting mail and friend requests as a whole;
 * pushes then append single mails, and removals take them out by id. System and buddy mail live in
 * separate lists throughout. Handlers change the model before they fire, since listeners are told
 * only that something changed and not what.
 */
#include "handlers/mail_replies.h"

#include "client/cache/mailbox.h"
#include "client/cache/notices.h"
#include "client/client.h"
#include "client/friends/friend_parsers.h"
#include "client/friends/friends.h"
#include "client/mail/mail.h"
#include "client/mail/mail_parsers.h"
#include "core/constants/commands/session.h"
#include "core/constants/commands/social.h"
#include "core/constants/events/social.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/event_bus.h"
#include "core/sounds.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

void updateNotices(const Reply& reply) {
  // The single notice goes straight to DataBase with its time; only the list below is kept in the
  // model.
  if (const Reply news = reply.object(key::popup)) {
    DataBase::saveNotice(NetPort::getContentFromObj(news), news.integer(key::time));
  }
  auto& notices = model().mail.popupNotices;
  bool& isNew = model().mail.isNewNotice;
  // The update has to come first, so that empty() tests the new list. If two notices are held and
  // the reply has no popupList, both stay but isNew becomes false, and nothing is saved.
  isNew = reply.update(key::popupList, notices, NetPort::getPopupNoticeFromObj) && !notices.empty();
  if (isNew) DataBase::saveAllPopupNoticeList();
}

// Shared ending of both mail pushes; the mail must already be in its list when this is called.
void announceMail(std::string_view bannerKey) {
  fire(event::refreshMail);
  fire(event::newInfo);
  Utility::showInfoWithKey(bannerKey);
}

void dealReceiveSystemMessage(const Reply& push) {
  const Reply mail = push.object(key::msg);
  // A push without a mail ends here, with no event and no banner.
  if (!mail) return;
  model().mail.newSystemMails.push_back(NetPort::getSystemMessageFromObj(mail));
  announceMail("info_1");
}

void dealReceiveBuddyMessage(const Reply& push) {
  const Reply mail = push.object(key::msg);
  if (!mail) return;
  model().mail.newBuddyMails.push_back(NetPort::getBuddyMessageFromObj(mail));
  announceMail("info_0");
}

void dealReceiveTempNotice(const Reply& push) {
  // The text is shown as the server wrote it and is not looked up as a key.
  if (std::string text; push.update(key::cnt, text)) Utility::showWarning(text);
}

void dealSystemRemoveMsg(const Reply& reply) {
  model().mail.removeSysMessage(reply.integer(key::id));
  fire(event::refreshMail);
}

void dealBuddyRemoveMsg(const Reply& reply) {
  model().mail.removeBuddyMessage(reply.integer(key::id));
  fire(event::refreshMail);
  DataBase::saveAllMail();
}

void dealBuddySendMsg() { Utility::showInfoWithKey("send_ok"); }

// Catches the refusals that have no text of their own and puts the code into the message.
void warnOfUnsentMail(const Refusal& refusal) { Utility::showWarningWithKey("error_0", refusal.code); }

Feedback readFeedback(const Reply& entry) {
  Feedback feedback{.content = entry.text(key::content), .addtime = entry.integer(key::addTime)};
  // The time of the answer is read only along with an answer; otherwise dealtime keeps its
  // default.
  if (entry.update(key::response, feedback.response)) feedback.dealtime = entry.integer(key::dealTime);
  return feedback;
}

void dealSystemGetFeedback(const Reply& reply) {
  model().mail.feedbacks = reply.list(key::list, readFeedback);
  fire(event::refreshFeedback);
}

void dealSystemFeedback(const Reply& reply) {
  // Appends the entry locally instead of fetching the list again. This reply uses the keys cnt and
  // time, where the list uses content and addTime, so readFeedback does not fit.
  model().mail.feedbacks.push_back({.content = reply.text(key::cnt), .addtime = reply.integer(key::time)});
  fire(event::refreshFeedback);
  Utility::showWarningWithKey("feedback_ok");
}

}  // namespace

void NetPort::dealSystemGetNewMsg(const Reply& reply) {
  MailState& mail = model().mail;
  mail.newSystemMails = reply.list(key::notice, getSystemMessageFromObj);
  // System mail arrives under two keys. The assignment above starts the list anew, so these
  // entries have to be appended after it.
  for (const Reply& entry : reply.objects(key::sys)) mail.newSystemMails.push_back(getSystemMessageFromObj(entry));
  mail.newBuddyMails = reply.list(key::buddy, getBuddyMessageFromObj);
  auto& invitations = model().friends.buddyInvitations;
  // The lambda is there to pass the key of the time, which the parser takes as a second argument.
  invitations = reply.list(key::app, [](const Reply& entry) { return getInvitationFromObj(entry, key::addTime); });
  updateNotices(reply);

  // Mail and friend requests bring the sound, announcements do not. The event below fires even
  // when all the lists are empty.
  if (!mail.newSystemMails.empty() || !mail.newBuddyMails.empty() || !invitations.empty()) {
    Utility::playSoundEffect("new_mail.wav");
  }
  fire(event::newInfo);
}

void addMailReplies(ReplyTable& table) {
  table.add(cmd::sysGetNewMsg, NetPort::dealSystemGetNewMsg).readsNoCode();
  table.add(cmd::sysRemoveMsg, dealSystemRemoveMsg);
  table.add(cmd::budRemoveMsg, dealBuddyRemoveMsg).silent();
  // The two warns calls add up. Code 12 shows "error_noexist", while an unlisted code such as 8
  // goes to warnOfUnsentMail.
  table.add(cmd::budSendMsg, dealBuddySendMsg)
      .warns({{6, "error_myself"}, {7, "msg_bad_content"}, {9, "content_empty"}})
      .warns({{11, "content_maxlen"}, {12, "error_noexist"}, {26, "msg_duplicate"}})
      .otherwise(warnOfUnsentMail);
  // These replies merely acknowledge a command, so their rows have neither handler nor event.
  for (const std::string_view receipt : {cmd::budGetMsg, cmd::sysSetMsgTime, cmd::sysViewNotice}) {
    table.add(receipt).readsNoCode();
  }
  table.add(cmd::sysGetFeedback, dealSystemGetFeedback);
  table.add(cmd::sysFeedback, dealSystemFeedback).warns({{7, "msg_bad_content"}});

  table.add(cmd::recSysMsg, dealReceiveSystemMessage).readsNoCode();
  table.add(cmd::recBudMsg, dealReceiveBuddyMessage).readsNoCode();
  table.add(cmd::recTempNotice, dealReceiveTempNotice).readsNoCode();
}
