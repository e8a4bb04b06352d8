/*
 * Opens the mailbox on mail placed in the model and follows it through reading, replying, giving
 * and deleting. On opening, new mail moves into the kept lists and is shown newest first; from
 * then on the choice of a row decides the text and the buttons on offer. The tests tell the two
 * sources apart by tab, and check that a deletion reaches the server only for mail the server
 * knows. The gift screen is replaced by a recorder that keeps the user it was opened for.
 */
#include <optional>

#include "client/cache/mailbox.h"
#include "client/client.h"
#include "client/mail/mail.h"
#include "client/player/system_buff.h"
#include "client/player/users.h"
#include "core/item_names.h"
#include "platform/engine/text/edit_box.h"
#include "screens/social/mail/mail_layer.h"
#include "screens/social/mail/write_mail_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/scroll_list.h"
#include "ui/router/route_table.h"

namespace {

using sfs::Object;
using testing::ElementsAre;
using testing::IsEmpty;

class Mailbox : public ByHand {
 protected:
  Mailbox() {
    routeTable().replace(LayerId::GiftCharge, [this](const RouteArgument& argument) -> Owned<UILayer> {
      // An argument of another kind leaves the optional empty, which the tests tell apart from a
      // user that was handed over.
      if (const auto* user = argument.get<LUser>()) giftedTo = *user;
      return nullptr;
    });
  }
  void openMailbox() {
    open(LayerId::Mail);
    settle();
  }
  // Relies on the list being the first child of its frame.
  static ScrollList* titleList() { return dynamic_cast<ScrollList*>(nodeNamed("title_bg")->children().front()); }
  // The first text of a row is its title, or the sender's name on the friends' tab.
  static std::vector<std::string> titles() {
    std::vector<std::string> shown;
    ScrollList* list = titleList();
    for (int row = 0; row < list->getSubNodeCount(); ++row)
      shown.push_back(texts(list->getSubNodeByIndex(row)).front());
    return shown;
  }
  void tapRow(int row) { press(titleList()->getSubNodeByIndex(row)); }
  // Returns an empty string when no mail is chosen, since the frame then holds no text.
  static std::string shownText() {
    const auto shown = texts(nodeNamed("content_bg"));
    return shown.empty() ? "" : shown.front();
  }
  static std::string title(int type) { return word("friendWord.plist", fmt::format("mail_title{}", type)); }

  std::optional<LUser> giftedTo;
};

TEST_F(Mailbox, NewMailIsTakenOverNewestFirstAndEachKindIsWordedItsOwnWay) {
  // The gift button is checked with this switch on.
  model().systemBuff.present = true;
  openMailbox();
  EXPECT_THAT(client().mail.newSystemMails, IsEmpty());
  EXPECT_THAT(client().mail.newBuddyMails, IsEmpty());
  EXPECT_GE(sent("sys.setmsgtime"), 1u);
  // Four kinds of system mail, the newest chosen on opening, which is why its text is already
  // shown below.
  EXPECT_THAT(titles(), ElementsAre(title(1), title(2004), title(42), title(0)));
  EXPECT_EQ(shownText(), "Your training has ended: 4,200 experience.");
  EXPECT_TRUE(isShown("btn_del") && !isShown("btn_reply") && !isShown("btn_gift"));

  tapRow(1);
  EXPECT_EQ(shownText(), "Corvin: Could you spare a few diamonds? Just this once!");
  EXPECT_TRUE(isShown("btn_gift"));
  press("btn_gift");
  ASSERT_TRUE(giftedTo);
  // The name is the part of the text before the colon, while the id comes along with the mail.
  EXPECT_EQ(giftedTo->id, 3002);
  EXPECT_EQ(giftedTo->name, "Corvin");

  tapRow(2);
  EXPECT_EQ(shownText(), "You have won " + Utility::getItemName(10001) + " at the auction.");
  EXPECT_FALSE(isShown("btn_gift"));

  press("btn_1");
  EXPECT_THAT(titles(), ElementsAre("Dagny", "Brynja"));
  EXPECT_TRUE(isShown("btn_reply") && isShown("btn_del"));
  press("btn_reply");
  settle();
  ASSERT_NE(shown<WriteMailLayer>(), nullptr);
  EXPECT_EQ(dynamic_cast<EditBox*>(nodeNamed("input_bg")->children().front())->text(), "Dagny");
}

TEST_F(Mailbox, OnlyFriendMailWaitingOpensItsTabAndMailOfOneTimeKeepsItsOrder) {
  MailState& mail = model().mail;
  mail.newSystemMails.clear();
  // One system mail that has been seen already, so nothing new waits on that tab and the friends'
  // tab is the one to open.
  mail.systemMails = {{.id = 1, .type = 1, .time = 500}};
  mail.newBuddyMails = {{.id = 5, .sname = "Ada", .time = 100},
                        {.id = 6, .sname = "Bo", .time = 300},
                        {.id = 7, .sname = "Cy", .time = 100}};
  openMailbox();
  // Bo at 300 comes first. Ada and Cy share the time 100 and stay in the order in which they
  // arrived, which an unstable sort would not promise.
  EXPECT_THAT(titles(), ElementsAre("Bo", "Ada", "Cy"));
}

TEST_F(Mailbox, ADeletionChoosesTheMailAboveOrNoneAndOnlyTheServersMailIsAskedFor) {
  model().mail.newSystemMails = {{.id = 1, .type = 1, .time = 300, .content = "one"},
                                 {.id = 2, .type = 1, .time = 200, .content = "two"},
                                 {.id = 3, .type = 0, .time = 100, .content = "three"}};
  model().mail.systemMails.clear();
  openMailbox();
  tapRow(1);
  press("btn_del");
  // Row 1 is the mail with id 2, and after its deletion the choice moves up to row 0, whose text
  // is "one".
  EXPECT_EQ(lastRequest("sys.removemsg"), (Object{{"id", 2}}));
  EXPECT_THAT(titles(), ElementsAre(title(1), title(0)));
  EXPECT_EQ(shownText(), "one");

  press("btn_del");
  EXPECT_THAT(titles(), ElementsAre(title(0)));
  EXPECT_EQ(shownText(), "") << "none above the first";
  EXPECT_FALSE(isShown("btn_del"));

  tapRow(0);
  press("btn_del");
  EXPECT_THAT(titles(), IsEmpty());
  // Still the two requests from before: the third mail is of type 0 and is removed here without
  // asking the server.
  EXPECT_EQ(sent("sys.removemsg"), 2u) << "the game's own news never reached the server";
}

TEST_F(Mailbox, TheChosenMailIsFoundAgainAfterTheListsAreReloaded) {
  model().mail.newSystemMails.clear();
  model().mail.newBuddyMails.clear();
  model().mail.systemMails.clear();
  // Times run from 100 to 1200 along with the ids, so id 12 is on top and id 1 is in row 11.
  for (int id = 1; id <= 12; ++id) model().mail.buddyMails.push_back({.id = id, .sname = "Ada", .time = 100 * id});
  DataBase::saveAllMail();
  openMailbox();
  press("btn_1");
  // The last row lies beyond the window, so the list is scrolled to its end before the tap.
  titleList()->resetScrollLayerPos(ScrollEnd::End);
  tapRow(11);
  EXPECT_TRUE(isShown("btn_del"));

  // Signing in again reads the ten newest back from the device, and so the oldest is gone.
  model().clearUserData();
  ASSERT_EQ(client().mail.buddyMails.size(), 10u);
  // Ids 3 to 12 are left, so the chosen id 1 is found nowhere: nothing is sent, and the buttons go
  // with the choice.
  press("btn_del");
  EXPECT_EQ(sent("bud.removemsg"), 0u);
  EXPECT_FALSE(isShown("btn_del"));
  EXPECT_FALSE(isShown("btn_reply"));

  titleList()->resetScrollLayerPos(ScrollEnd::Start);
  tapRow(0);
  // Pushes each kept mail back by one place after id 12 was chosen, so a remembered position would
  // now point at a different mail.
  model().mail.buddyMails.insert(model().mail.buddyMails.begin(), {.id = 30, .sname = "Bo", .time = 5000});
  press("btn_del");
  EXPECT_EQ(lastRequest("bud.removemsg"), (Object{{"id", 12}})) << "the mail that was chosen, wherever it is now";
}

TEST_F(Mailbox, AGiftWishOfOneWordIsForTheOneItNames) {
  model().systemBuff.present = true;
  // This text has no colon to cut at, so the whole of it is taken as the name.
  model().mail.newSystemMails = {{.id = 1, .type = 2004, .time = 300, .param = 3002, .content = "Corvin"}};
  model().mail.systemMails.clear();
  openMailbox();
  EXPECT_EQ(shownText(), "Corvin");
  press("btn_gift");
  ASSERT_TRUE(giftedTo);
  EXPECT_EQ(giftedTo->name, "Corvin");
}

}  // namespace
