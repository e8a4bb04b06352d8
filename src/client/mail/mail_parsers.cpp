/*
 * Builds the mail records from server replies, one record per call, without touching the model.
 * System messages take their text through getContentFromObj, while friends' messages and pop-up
 * notices read "cnt" directly. Storing the results is left to the callers.
 */
#include "client/mail/mail_parsers.h"

#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/constants/keys/social.h"

std::string NetPort::getContentFromObj(const Reply& message) {
  // Presence alone decides: once the reply has cntByte, cnt is not read, even if cntByte turns out
  // to be empty.
  if (!message.has(key::cntByte)) return message.text(key::cnt);
  // The same key may arrive as text or as raw bytes, so its kind is tested before it is read.
  return message.holdsText(key::cntByte) ? message.text(key::cntByte) : message.bytesAsText(key::cntByte);
}

SystemMessage NetPort::getSystemMessageFromObj(const Reply& mail) {
  return {.id = mail.integer(key::id),
          .type = mail.integer(key::type),
          .time = mail.integer(key::time),
          .param = mail.integer(key::param),
          .content = getContentFromObj(mail)};
}

BuddyMessage NetPort::getBuddyMessageFromObj(const Reply& mail) {
  // Designated initialisers must follow the order in which the struct declares its members, so
  // reordering BuddyMessage means reordering these lines too.
  return {.id = mail.integer(key::id),
          .sid = mail.integer(key::sid),
          .sname = mail.text(key::sName),
          .content = mail.text(key::cnt),
          .time = mail.integer(key::time)};
}

// Title and content are filled as two NoticeText values from parallel sets of keys, each with its
// own colour and font size.
PopupNotice NetPort::getPopupNoticeFromObj(const Reply& notice) {
  return {.id = notice.integer(key::id),
          .title = {.text = notice.text(key::title),
                    .red = notice.integer(key::titleColorR),
                    .green = notice.integer(key::titleColorG),
                    .blue = notice.integer(key::titleColorB),
                    .fontSize = notice.integer(key::titleFontSize)},
          .content = {.text = notice.text(key::cnt),
                      .red = notice.integer(key::cntColorR),
                      .green = notice.integer(key::cntColorG),
                      .blue = notice.integer(key::cntColorB),
                      .fontSize = notice.integer(key::cntFontSize)},
          .startTime = notice.integer(key::startTime),
          .endTime = notice.integer(key::endTime),
          .serverId = notice.integer(key::serverId),
          .sortId = notice.integer(key::sortId),
          .type = notice.integer(key::type),
          .entry = notice.integer(key::entry),
          .url = notice.text(key::url),
          .isNew = notice.flag(key::isNew)};
}
