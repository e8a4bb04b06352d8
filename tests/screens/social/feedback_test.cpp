/*
 * Drives the feedback screen by hand and compares what its history draws with the feedbacks that
 * the client holds and the requests that the server gets. The fixture opens the screen before a
 * test's body runs, so each test starts with the history filled and nothing typed. Expected texts
 * are put together from the word tables and the time format, so the tests hold no fixed wording of
 * their own for the labels before a message.
 */
#include "client/client.h"
#include "client/mail/mail.h"
#include "core/game_time.h"
#include "platform/engine/text/edit_box.h"
#include "screens/social/mail/feedback_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/list/scroll_list.h"

namespace {

using sfs::Object;
using testing::ElementsAre;

// Two messages wait in the history: the first has been answered, the second not.
class FeedBack : public ByHand {
 protected:
  FeedBack() {
    open(LayerId::Feedback);
    settle();
  }
  static ScrollList* history() { return dynamic_cast<ScrollList*>(nodeNamed("history_bg")->children().front()); }
  /// The words of each entry, the text before the time, and an answer's after its message's.
  static std::vector<std::vector<std::string>> entries() {
    // A message without an answer gives two strings and an answered one four, so the length of an
    // inner list tells whether an answer is drawn.
    std::vector<std::vector<std::string>> shown;
    for (int index = 0; index < history()->getSubNodeCount(); ++index) {
      shown.push_back(texts(history()->getSubNodeByIndex(index)));
    }
    return shown;
  }
  static EditBox* input() { return dynamic_cast<EditBox*>(nodeNamed("content_bg")->children().front()); }
  static std::string said(std::string_view who, std::string_view text) {
    return word("friendWord.plist", who) + std::string(text);
  }
  static std::string at(int time) { return Utility::getTimeString(time, TimeFormat::DateMinute); }
};

TEST_F(FeedBack, AnAnswerFollowsItsMessageAndASentOneJoinsTheEnd) {
  const std::vector<Feedback>& sent = client().mail.feedbacks;
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_THAT(entries(), ElementsAre(ElementsAre(said("my_feedback", sent[0].content), at(sent[0].addtime),
                                                 said("gm", sent[0].response), at(sent[0].dealtime)),
                                     ElementsAre(said("my_feedback", sent[1].content), at(sent[1].addtime))));
  EXPECT_EQ(textOf("lab_input_limit"), "400/400");
  // The letters came after the screen opened; its loader had read their bubbles and the input's ground.
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::Feedback, {nodeNamed("history_bg"), input()});
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(3u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());

  tap("content_bg");
  type("Where has my sword gone?");
  // The text typed has 24 characters, and 400 - 24 leaves 376: the label counts what may still be
  // typed.
  EXPECT_EQ(textOf("lab_input_limit"), "376/400");
  press("btn_reply");
  EXPECT_EQ(lastRequest("sys.feedback"), (Object{{"cnt", "Where has my sword gone?"}}));
  EXPECT_EQ(entries().size(), 3u);
  EXPECT_EQ(entries().back().front(), said("my_feedback", "Where has my sword gone?"));
  EXPECT_EQ(input()->text(), "");
  EXPECT_EQ(textOf("lab_input_limit"), "400/400");
  // The box is measured inside the scrolled layer, so the layer's y is added to get the entry's
  // lower edge in the window. A negative sum would put that edge below the window.
  const Node* last = history()->getSubNodeByIndex(2);
  EXPECT_GE(last->boundingBox().minY() + history()->getScrollLayer()->y(), 0) << "scrolled to the end";
}

TEST_F(FeedBack, NothingIsSentWithoutAMessage) {
  press("btn_reply");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "content_empty"));
  EXPECT_EQ(sent("sys.feedback"), 0u);
}

}  // namespace
