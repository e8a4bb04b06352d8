/*
 * Writes mails through the real input boxes and compares the request that results, in each of
 * three modes: ordinary mail, words to an arena opponent, and received words being read. A test
 * opens the layer with a draft, types, presses send and then looks at the request or the warning.
 * The mode decides the limit, which boxes can be edited and which command is sent.
 */
#include <string>

#include "client/arena/arena_new.h"
#include "client/client.h"
#include "client/mail/mail.h"
#include "platform/engine/text/edit_box.h"
#include "screens/social/mail/write_mail_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

using sfs::Object;

class WriteMail : public ByHand {
 protected:
  void write(WriteMailData draft) {
    open(LayerId::WriteMail, std::move(draft));
    settle();
  }
  void typeInto(const char* placeholder, std::string_view text) {
    // The tap gives the box the input, so it must come before the typing. A "\b" in the text
    // deletes one character.
    tap(placeholder);
    type(text);
  }
  static EditBox* content() { return dynamic_cast<EditBox*>(nodeNamed("bg_mail_content")->children().front()); }
  static std::string warning(std::string_view key) { return word("warningWord.plist", key); }
};

TEST_F(WriteMail, AMailNeedsAReceiverAndStaysWithinTheLimit) {
  write({.receiverId = 7, .receiverName = "Morgana"});
  EXPECT_EQ(textOf("lab_input_limit"), "400/400");
  // Seven deletions empty the box, as "Morgana" has seven letters.
  typeInto("input_bg", std::string(7, '\b'));
  press("btn_send");
  EXPECT_EQ(shownWarning(), warning("mail_rec_null"));
  clearPrompts();

  // The spaces are dropped before sending, and since the name then equals the draft's, its uid 7
  // is still sent.
  typeInto("input_bg", "  Morgana ");
  // The box takes the 401st character and the counter goes to -1; the limit is enforced on
  // sending. One deletion later exactly 400 are accepted.
  typeInto("bg_mail_content", std::string(401, 'x'));
  EXPECT_EQ(textOf("lab_input_limit"), "-1/400");
  press("btn_send");
  EXPECT_EQ(shownWarning(), warning("content_maxlen"));
  clearPrompts();
  EXPECT_EQ(sent("bud.sendmsg"), 0u);

  typeInto("bg_mail_content", "\b");
  press("btn_send");
  EXPECT_EQ(lastRequest("bud.sendmsg"),
            (Object{{"rec", "Morgana"}, {"cnt", std::string(400, 'x')}, {"uid", 7}, {"isBeg", false}}));
  EXPECT_EQ(shown<WriteMailLayer>(), nullptr);
}

TEST_F(WriteMail, ANameTypedAnewIsLeftToTheServerToFind) {
  write({.receiverId = 7, .receiverName = "Morgana"});
  typeInto("input_bg", "\b\b\b\b\b\b\bBrynja");
  typeInto("bg_mail_content", "Hello");
  press("btn_send");
  // The name no longer matches the draft's, so uid 7 would point to the wrong player and 0 is
  // sent.
  EXPECT_EQ(lastRequest("bud.sendmsg"), (Object{{"rec", "Brynja"}, {"cnt", "Hello"}, {"uid", 0}, {"isBeg", false}}));
}

TEST_F(WriteMail, WordsForAnArenaOpponentGoWithTheFightsRecord) {
  model().arenaNew.lastRecordId = 31;
  write({.mode = WriteMailMode::ArenaMessage, .receiverName = "Morgana"});
  EXPECT_EQ(textOf("lab_input_limit"), "100/100");
  EXPECT_EQ(textOf("lab_title"), word("friendWord.plist", "mail_4"));
  EXPECT_FALSE(dynamic_cast<EditBox*>(nodeNamed("input_bg")->children().front())->editable());
  typeInto("bg_mail_content", "Well fought");
  press("btn_send");
  EXPECT_EQ(lastRequest("arena1.msg"), (Object{{"recid", 31}, {"msg", "Well fought"}}));
  EXPECT_EQ(shown<WriteMailLayer>(), nullptr);

  write({.mode = WriteMailMode::ArenaMessage, .receiverName = "Morgana"});
  press("btn_send");
  EXPECT_EQ(shownWarning(), warning("content_empty"));
  EXPECT_EQ(shown<WriteMailLayer>(), nullptr) << "one try only";
  // Still the one from the first message: the empty attempt warned and closed without sending.
  EXPECT_EQ(sent("arena1.msg"), 1u);
}

TEST_F(WriteMail, ReceivedArenaWordsAreAnsweredByAFreshMail) {
  write({.mode = WriteMailMode::ArenaMessageRead, .receiverId = 7, .receiverName = "Morgana", .content = "Ha!"});
  EXPECT_EQ(textOf("lab_send"), word("btnWord.plist", "btn_reply_mail"));
  EXPECT_EQ(textOf("lab_sendName"), word("friendWord.plist", "mail_5"));
  EXPECT_FALSE(content()->editable());
  EXPECT_EQ(content()->text(), "Ha!");
  press("btn_send");
  // The press replaces the reading layer with a writing one, which the following checks look at.
  settle();
  ASSERT_NE(shown<WriteMailLayer>(), nullptr);
  EXPECT_EQ(content()->text(), "");
  EXPECT_TRUE(content()->editable());
  typeInto("bg_mail_content", "Ho!");
  press("btn_send");
  // The answer goes by name alone: the uid is 0 although the draft being read had 7.
  EXPECT_EQ(lastRequest("bud.sendmsg"), (Object{{"rec", "Morgana"}, {"cnt", "Ho!"}, {"uid", 0}, {"isBeg", false}}));
}

}  // namespace
