/*
 * Checks the handling of mail, announcements, popup notices and feedback, in memory and in the
 * stored copy. Replies arrive through receive. The waiting mail and the lists are read from the
 * model's mail state, the current announcement from the client's. Some tests write to the model
 * first to get a known start, and DataBase is read where a change has to outlast the lists in
 * memory.
 */
#include "client/mail/mail.h"

#include "client/cache/mailbox.h"
#include "client/cache/notices.h"
#include "client/friends/friends.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

class MailReplies : public SignedIn {
 protected:
  // Not const, unlike a plain view of the client, because the tests below clear and fill it
  // themselves.
  MailState& mail = model().mail;
};

TEST_F(MailReplies, NewMessagesReplaceTheWaitingOnesWhileAnnouncementsStay) {
  // Entries from notice and sys end up in one list, in that order, as ids 1 and 2. Where both cnt
  // and cntbyte are sent, cntbyte wins, so the texts are "b" and "news" rather than "a".
  receive("sys.getnewmsg", R"({"notice": [{"id": 1}], "sys": [{"id": 2, "cnt": "a", "cntbyte": "b"}],
                               "popup": {"cnt": "a", "cntbyte": "news", "time": 50},
                               "popuplist": [{"id": 7, "title": "Fair", "cntcolor_g": 200}]})");
  EXPECT_THAT(mail.newSystemMails, ElementsAre(Field(&SystemMessage::id, 1), Field(&SystemMessage::content, "b")));
  EXPECT_THAT(mail.newBuddyMails, IsEmpty());
  EXPECT_THAT(client().friends.buddyInvitations, IsEmpty());
  EXPECT_EQ(client().mail.notice, "news");
  EXPECT_TRUE(client().mail.isNewNotice);
  // The id of the newest popup notice is written to storage as well.
  EXPECT_EQ(DataBase::readPopupNoticeListLastId(), 7);

  // Even a refused reply clears the waiting mail and the new-announcement flag, but the popup
  // notice stays. Its count is asserted before the entry is read.
  receive("sys.getnewmsg", R"({"ret": 3})");
  EXPECT_THAT(mail.newSystemMails, IsEmpty());
  EXPECT_FALSE(client().mail.isNewNotice);
  ASSERT_EQ(mail.popupNotices.size(), 1);
  EXPECT_EQ(mail.popupNotices[0].content.green, 200);
  EXPECT_THAT(firedEvents(), ElementsAre("new_info", "new_info"));
}

TEST_F(MailReplies, APushedMailIsAddedAndAnnounced) {
  // Starts from empty lists, so that one pushed mail of each kind means a count of exactly one.
  mail = {};
  receive("rec.budmsg");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "info_0"));
  receive("rec.sysmsg");
  EXPECT_THAT(mail.newBuddyMails, ElementsAre(Field(&BuddyMessage::sname, "Corvin")));
  EXPECT_EQ(mail.newSystemMails.size(), 1);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_mail", "new_info", "refresh_mail", "new_info"));

  receive("rec.tempnotice", R"({"cnt": "Back soon"})");
  EXPECT_EQ(shownWarning(), "Back soon");
}

TEST_F(MailReplies, ADeletedMailStaysDeleted) {
  // Both lists use the ids 1 and 2, so deleting system mail 1 must not touch friend mail 1, and
  // the other way round.
  mail.systemMails = {{.id = 1, .content = "a"}, {.id = 2, .content = "b"}};
  mail.buddyMails = {{.id = 1, .content = "c"}, {.id = 2, .content = "d"}};
  receive("sys.removemsg", R"({"id": 1})");
  receive("bud.removemsg", R"({"id": 2})");
  // Reloads both lists from storage; a deletion made only in memory would bring the mail back
  // here.
  DataBase::readAllMail();
  EXPECT_THAT(mail.systemMails, ElementsAre(Field(&SystemMessage::id, 2)));
  EXPECT_THAT(mail.buddyMails, ElementsAre(Field(&BuddyMessage::id, 1)));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_mail", "refresh_mail"));
}

TEST_F(MailReplies, FeedbackHasATimeOfAnswerOnlyWithAnAnswer) {
  // The second entry has a dealtime of 4 but no response, so its time of answer is stored as 0.
  receive("sys.getfeedback", R"({"list": [{"content": "a", "addtime": 1, "response": "b", "dealtime": 2},
                                          {"content": "c", "addtime": 3, "dealtime": 4}]})");
  // Feedback just sent is added behind the listed entries and has no answer yet.
  receive("sys.feedback", R"({"cnt": "d", "time": 5})");
  EXPECT_THAT(mail.feedbacks,
              ElementsAre(FieldsAre("a", 1, "b", 2), FieldsAre("c", 3, "", 0), FieldsAre("d", 5, "", 0)));
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "feedback_ok"));
}

TEST_F(MailReplies, Refusals) {
  expectRefusals({{"bud.sendmsg", 26, "msg_duplicate"},
                  {"sys.feedback", 7, "msg_bad_content"},
                  {"sys.removemsg", 3, "error0"},
                  {"bud.removemsg", 3, ""},
                  {"bud.getmsg", 3, ""},
                  {"sys.viewnotice", 3, ""}});
  // A code without a text of its own gets the general error with the number appended, here
  // "Code:99".
  receive("bud.sendmsg", R"({"ret": 99})");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "error_0") + "Code:99");
}

}  // namespace
