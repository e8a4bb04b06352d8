#pragma once

#include <string_view>

/// Mail, announcements and feedback.
namespace MailRequests {
void sendSystemGetNewMsg(int lastNoticeId);
void sendSystemSetMsgTime();
void sendSystemRemoveMsg(int id);
void sendSystemViewNotice(int id);
/// `uid` is 0 for a mail addressed by name; `isBeg` marks a wish for a gift.
void sendBuddySendMsg(int uid, std::string_view receiver, std::string_view text, bool isBeg);
void sendBuddyGetMsg(int id);
void sendBuddyRemoveMsg(int id);
void sendSystemGetFeedback();
void sendSystemFeedback(std::string_view text);
}  // namespace MailRequests
