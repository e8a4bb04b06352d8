/*
 * Checks how chat replies build the public and private lines, how a line's text and parameters are
 * read, and when drafts are cleared. The fixture empties the chat state, so the lists hold only
 * what a test sends. Line numbers decide whether new public lines join the held ones or replace
 * them. The last test follows a shown item over the event bus instead of the chat state.
 */
#include "client/chat/chat.h"

#include "client/cache/chat_partners.h"
#include "client/chat/chat_requests.h"
#include "client/items/item.h"
#include "core/constants/events/inventory.h"
#include "core/event_bus.h"
#include "tests/support/game/game.h"
#include "tests/support/game/matchers.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class ChatReplies : public SignedIn {
 protected:
  // chat is a reference into the model, bound before this body runs, so the assignment resets the
  // game's own state.
  ChatReplies() { chat = {}; }

  // Feeds in one public line and returns the newest held one. The reference points into
  // publicChats, so copy it if it is needed after another line has arrived.
  const PublicChat& hear(std::string_view line) {
    receive("rec.pubchat", fmt::format(R"({{"msg": {}}})", line));
    return chat.publicChats.back();
  }

  ChatState& chat = model().chat;
};

TEST_F(ChatReplies, AGapInTheNumbersDropsTheOldPublicLinesButNoPrivateOne) {
  receive("rec.prichat");
  receive("sys.chatsub", R"({"list": [{"id": 100}]})");
  // These numbers follow 100 without a gap, so the old lines stay. Lists from sys.chatsub come
  // newest first and are turned round; sys.getchat puts older lines in front.
  receive("sys.chatsub", R"({"list": [{"id": 102}, {"id": 101}]})");
  receive("sys.getchat", R"({"list": [{"id": 99}, {"id": 98}]})");
  EXPECT_THAT(chat.publicChats, inOrder(&PublicChat::id, 98, 99, 100, 101, 102));

  // 103 is missing between the held 102 and the new 104, so the public lines up to 102 are
  // dropped. The next list, 106 and 107, comes oldest first and joins on.
  receive("sys.chatsub", R"({"list": [{"id": 105}, {"id": 104}]})");
  receive("rec.pubchatlist", R"({"list": [{"id": 106}, {"id": 107}]})");
  EXPECT_THAT(chat.publicChats, inOrder(&PublicChat::id, 104, 105, 106, 107));
  EXPECT_EQ(chat.chatMessages.size(), 5);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_chat:1", "refresh_chat:1", "refresh_chat:2", "refresh_chat:2",
                                         "refresh_chat:2", "refresh_chat:1"));
}

TEST_F(ChatReplies, ACallToABossRoomIsWordedWhenItsPhraseIsKnown) {
  // The text is split at the underscores, and x, which is not a number, becomes 0. The type ends
  // as 10 although 1 was sent. Calls that cannot be worded, as the two below, keep their raw text.
  const PublicChat call = hear(R"({"type": 1, "one": true, "cnt": "301_7_3_x_10"})");
  EXPECT_EQ(call.type, 10);
  EXPECT_THAT(call.parts, ElementsAre(301, 7, 3, 0, 10));
  EXPECT_EQ(call.content, word("atlasWord.plist", "boss_talk1", "F-3", "(3/10)"));
  EXPECT_EQ(hear(R"({"one": true, "cnt": "0_1"})").content, "0_1");
  EXPECT_EQ(hear(R"({"one": true, "cnt": "399"})").content, "399");
}

TEST_F(ChatReplies, EachTypeOfLineReadsItsOwnParameters) {
  // All six parameters are sent each time, so a 0 or an empty name in the result means that this
  // type does not read that one. Type 7, for example, takes just 1, 2 and 5.
  const auto parameters = [&](int type) {
    const PublicChat& line = hear(fmt::format(
        R"({{"type": {}, "param": 1, "param2": 2, "param3": 3, "param4": 4, "param5": "Ada", "param6": 6}})", type));
    return fmt::format("{} {} {} {} {} {}", line.param1, line.param2, line.param3, line.param4, line.param5,
                       line.param6);
  };
  EXPECT_EQ(parameters(6), "1 2 3 4 Ada 6");
  EXPECT_EQ(parameters(7), "1 2 0 0 Ada 0");
  EXPECT_EQ(parameters(8), "1 2 3 4 Ada 0");
  EXPECT_EQ(parameters(1), "0 0 0 0  0");
  // When both forms of the text are sent, the bytes win over cnt.
  EXPECT_EQ(hear(R"({"cnt": "text", "cntbyte:bytes": "bytes"})").content, "bytes");
}

TEST_F(ChatReplies, ADraftIsKeptUntilItsLineIsAccepted) {
  // Set by hand so that the refusals have something to lose: both texts must outlast every refusal
  // in the list.
  chat.drafts = {.publicText = "draft", .privateText = "draft", .privateName = "draft"};
  expectRefusals({{"sys.pubchat", 22, "chat_banned"},
                  {"sys.prichat", 12, "chat_noexist"},
                  {"sys.prichat", 24, "error0"},
                  {"sys.chatsub", 3, ""},
                  {"sys.getchat", 3, ""},
                  {"sys.chatunsub", 3, ""}});
  EXPECT_EQ(chat.drafts.publicText + chat.drafts.privateText, "draftdraft");

  ChatRequests::sendSystemPublicChat(1, "Hello", false);
  ChatRequests::sendSystemPrivateChat(3001, "Brynja", "Psst");
  // Only when the answers are in are the drafts cleared. The lines then stand in their lists, and
  // the receiver of the private one is found among the stored partners.
  settle();
  EXPECT_THAT(chat.drafts.publicText + chat.drafts.privateText + chat.drafts.privateName, IsEmpty());
  EXPECT_THAT(chat.publicChats, ElementsAre(Field(&PublicChat::content, "Hello")));
  EXPECT_THAT(chat.privateChats, ElementsAre(Field(&PrivateChat::content, "Psst")));
  EXPECT_THAT(DataBase::readAllPriObject(), ElementsAre(Field(&PriObject::name, "Brynja")));
}

TEST_F(ChatReplies, AShownItemTravelsWithItsEvent) {
  std::vector<ItemRef> shown;
  engine::Object listener;
  subscribe(listener, event::showItemInfo, [&](const ItemRef& item) { shown.push_back(item); });
  // An item with id 0 is no item and must not reach the listener, so only the pet that follows is
  // counted.
  receive("sys.checkitem", R"({"item": {"id": 0}})");
  receive("sys.checkitem", R"({"item": "@pet"})");
  // Stops the test on a wrong count, because shown[0] below must not be read from an empty list.
  ASSERT_EQ(shown.size(), 1);
  EXPECT_TRUE(itemAs<EmhPet>(shown[0]));
}

}  // namespace
