#pragma once

#include <string>
#include <vector>

#include "client/model_state.h"

struct SystemMessage {
  int id = 0;
  int type = 0;
  int time = 0;
  int param = 0;
  std::string content;
};

struct BuddyMessage {
  int id = 0;
  int sid = 0;  ///< sender
  std::string sname;
  std::string content;
  int time = 0;
};

struct NoticeText {
  std::string text;
  int red = 0, green = 0, blue = 0;
  int fontSize = 0;
};

/// An announcement that the home screen pops up.
struct PopupNotice {
  int id = 0;
  NoticeText title;
  NoticeText content;
  int startTime = 0, endTime = 0;
  int serverId = 0;
  int sortId = 0;
  int type = 0;
  int entry = 0;  ///< the feature to which its button leads
  std::string url;
  bool isNew = false;
};

/// A message to the game's support, with its answer.
struct Feedback {
  std::string content;
  int addtime = 0;
  std::string response;  ///< empty until it is answered
  int dealtime = 0;
};

/// What the mail writer is opened for.
enum class WriteMailMode {
  Mail = 0,
  /// The few words that the winner of an arena fight may leave for the loser.
  ArenaMessage = 1,
  /// Such words, received: the reader may answer them with a mail.
  ArenaMessageRead = 2,
};

/// The mail to be written, with what its opener knows of it. The writer is opened with it.
struct WriteMailData {
  WriteMailMode mode = WriteMailMode::Mail;
  int receiverId = 0;  ///< 0 when the mail is addressed by name
  std::string receiverName;
  std::string content;
};

struct MailState : ModelState {
  // Kept in the local store.
  std::vector<SystemMessage> systemMails;
  std::vector<BuddyMessage> buddyMails;
  std::vector<PopupNotice> popupNotices;

  // Arrived since the mail box last took them over. Replies fill these.
  std::vector<SystemMessage> newSystemMails;
  std::vector<BuddyMessage> newBuddyMails;

  std::vector<Feedback> feedbacks;

  /// Announcements have arrived that the home screen has not yet popped up.
  bool isNewNotice = false;
  // The latest news text, and when it was published; kept in the local store.
  std::string notice;
  int noticeTime = 0;

  /// Saves the mail afterwards, whether or not there was such a one.
  void removeSysMessage(int id);
  void removeBuddyMessage(int id);
};

/// The mail box takes over what has arrived: it is kept, the server is told that it has been taken over, and the
/// newest comes first (mail of one time in the order in which it came).
void takeOverSystemMail();
void takeOverBuddyMail();
/// Takes away a system message that only this device knows (the server never heard of it).
void forgetLocalSystemMail(int id);
/// The home screen has popped up the announcements that arrived.
void newNoticesShown();
