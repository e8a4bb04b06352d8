/*
 * Saves lists through the `DataBase` functions, enters a role again and checks what is read back
 * from that role's files. Entering empties the model and loads the saved lists, so whatever a test
 * finds afterwards has been through a file. Most tests also check a limit: which entries survive
 * when a list is too long.
 */
#include <gmock/gmock.h>

#include "client/cache/chat_partners.h"
#include "client/cache/mailbox.h"
#include "client/cache/notices.h"
#include "client/chat/chat.h"
#include "client/client.h"
#include "client/mail/mail.h"
#include "client/session/session.h"
#include "client/turn/turn.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using namespace DataBase;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

template <class Entry>
std::vector<int> idsOf(const std::vector<Entry>& entries) {
  std::vector<int> ids;
  for (const auto& entry : entries) ids.push_back(entry.id);
  return ids;
}

class Cache : public testing::Test {
 protected:
  Cache() { enterRole(7); }
  static void enterRole(int roleId) {
    // The id must be set before the clearing, which uses it to choose the files to read.
    model().session.iCurUid = roleId;
    model().clearUserData();
  }

  // As a member, the folder is mounted before the constructor's body enters the first role.
  MountedFolder folder;
  MailState& mail = model().mail;
  TurnState& turn = model().turn;
};

TEST_F(Cache, NoticesComeBackForTheirOwnRoleAlone) {
  // The ids are out of order and the texts hold characters that XML must escape.
  mail.popupNotices = {{.id = 7}, {.id = 9, .title = {"Q&A", 1, 2, 3, 24}, .url = "a?b&c", .isNew = true}, {.id = 3}};
  saveAllPopupNoticeList();
  saveNotice("News", 500);
  EXPECT_THAT(folder.read("7_popup_notice_list_"), HasSubstr("<notice1_title_color_B>3<"));

  enterRole(8);
  EXPECT_TRUE(mail.popupNotices.empty());
  EXPECT_EQ(client().mail.notice, "");

  enterRole(7);
  ASSERT_THAT(idsOf(mail.popupNotices), ElementsAre(7, 9, 3));
  EXPECT_THAT(mail.popupNotices[1].title, FieldsAre("Q&A", 1, 2, 3, 24));
  EXPECT_EQ(mail.popupNotices[1].url, "a?b&c");
  // The mark for new notices is not saved.
  EXPECT_FALSE(mail.popupNotices[1].isNew);
  // The last id is the highest one, 9, not that of the last notice in the list, 3.
  EXPECT_EQ(readPopupNoticeListLastId(), 9);
  EXPECT_EQ(client().mail.noticeTime, 500);

  mail.popupNotices.clear();
  saveAllPopupNoticeList();
  EXPECT_THAT(folder.read("7_popup_notice_list_"),
              HasSubstr("<RecordRoot><popup_notice_list_size>0</popup_notice_list_size><last_id>0</last_id></"));
}

TEST_F(Cache, LotteryListsKeepTheirLastEntries) {
  // Of the 25 entries the first five are dropped, so the list begins with count 5.
  for (int count = 0; count < 25; ++count) turn.savedTurnNotices.push_back({{.cnt = count}, "Ada", 2});
  saveAllTurnNotice();
  // Claims 15 rewards but describes only entry 0. Reading stops at ten and fills what is missing
  // with defaults.
  folder.write("7_turn_my_reward_",
               "<RecordRoot><reward_size>15</reward_size><notice0_double>true</notice0_double></RecordRoot>");

  enterRole(7);
  ASSERT_EQ(turn.savedTurnNotices.size(), 20);
  EXPECT_EQ(turn.savedTurnNotices.front().cnt, 5);
  EXPECT_EQ(turn.savedTurnNotices.back().unm, "Ada");
  ASSERT_EQ(turn.savedTurnRewards.size(), 10);
  EXPECT_TRUE(turn.savedTurnRewards.front().db);
}

TEST_F(Cache, TheTenNewestMailsAreKeptWhereverTheyStand) {
  // Ids 11 down to 1, followed by 12. The ten latest times are 3 to 12, so 2 and 1 go, while the
  // others keep their order in the list.
  for (int id = 11; id > 0; --id) mail.systemMails.push_back({.id = id, .time = id});
  mail.systemMails.push_back({.id = 12, .time = 12});
  // These mails differ only in their ids; the two at the front, 0 and 1, are given up.
  for (int id = 0; id < 12; ++id) mail.buddyMails.push_back({id, 40, "Bob", "Hi", 100});
  saveAllMail();
  EXPECT_THAT(folder.read("7_mail_"), HasSubstr("<sys0>11</sys0><sys0_type>0</sys0_type><sys0_0>11</sys0_0>"));

  enterRole(7);
  EXPECT_THAT(idsOf(mail.systemMails), ElementsAre(11, 10, 9, 8, 7, 6, 5, 4, 3, 12));
  ASSERT_EQ(mail.buddyMails.size(), 10);
  EXPECT_THAT(mail.buddyMails.front(), FieldsAre(2, 40, "Bob", "Hi", 100));
}

TEST_F(Cache, TheLastFiveChatPartnersAreKeptWhateverTheirNames) {
  const int me = client().getMyIntVar("dbid");
  // The partner is whichever side is not the player. The second message from 22 neither adds an
  // entry nor moves the old one, and the sixth partner, 26, pushes out 21.
  for (int sender : {21, 22, 23, 24, 25, 22}) savePriObject({sender, "Bob", me, "Me"});
  savePriObject({me, "Me", 26, "Smith, Ada"});
  EXPECT_THAT(idsOf(readAllPriObject()), ElementsAre(22, 23, 24, 25, 26));
  EXPECT_EQ(readAllPriObject().back().name, "Smith, Ada");
}

}  // namespace
