#pragma once

#include <string>

#include "client/mail/mail.h"
#include "net/reply.h"

namespace NetPort {

SystemMessage getSystemMessageFromObj(const Reply& mail);
BuddyMessage getBuddyMessageFromObj(const Reply& mail);
PopupNotice getPopupNoticeFromObj(const Reply& notice);
/// The text of a mail, a notice or a chat line: "cntbyte", as a text or as bytes, or else "cnt".
std::string getContentFromObj(const Reply& message);

}  // namespace NetPort
