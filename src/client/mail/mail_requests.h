#pragma once

#include <string_view>

/// Mail, announcements and feedback.
struct MailRequests {
  static void sendSystemGetNewMsg(int lastNoticeId);
  static void sendSystemSetMsgTime();
  static void sendSystemRemoveMsg(int id);
  static void sendSystemViewNotice(int id);
  /// `uid` is 0 for a mail addressed by name; `isBeg` marks a wish for a gift.
  static void sendBuddySendMsg(int uid, std::string_view receiver, std::string_view text, bool isBeg);
  static void sendBuddyGetMsg(int id);
  static void sendBuddyRemoveMsg(int id);
  static void sendSystemGetFeedback();
  static void sendSystemFeedback(std::string_view text);
};
