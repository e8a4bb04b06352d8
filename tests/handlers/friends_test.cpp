/*
 * Feeds server replies about friends to a signed-in client and checks what they leave behind: the
 * lists of friends, requests and found players, the banner or warning shown, and the events fired.
 * The tests push replies with receive and read the result through one const reference to the
 * client's state. Reading firedEvents also empties it, so a check covers just the events since the
 * previous one, and the order of checks matters.
 */
#include "client/friends/friends.h"

#include "core/game_time.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

class FriendReplies : public SignedIn {
 protected:
  const FriendsState& friends = client().friends;
};

TEST_F(FriendReplies, RequestsAreCountedOneByOneAndGoOnceTheyAreAnsweredHoweverTheServerAnswers) {
  receive("bud.getapp", R"({"list": [{"uid": 1}, {"uid": 2}, {"uid": 3}]})");
  // Three requests in one reply give three new_info events, but the list is redrawn once, after
  // the last of them.
  EXPECT_THAT(firedEvents(), ElementsAre("new_info", "new_info", "new_info", "refresh_buddy"));

  receive("bud.reply", R"({"uid": 1})");
  // The refusal with code 26 shows a warning and still takes request 2 off the list; otherwise the
  // IsEmpty check below would fail.
  receive("bud.reply", R"({"uid": 2, "ret": 26})");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "buddy_add_exist"));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_buddy", "refresh_buddy")) << "ignored, and refused";

  // Of the three answers this one alone carries a buddy, so the friends list ends with id 3 and
  // nobody else.
  receive("bud.reply", R"({"uid": 3, "buddy": {"id": 3, "name": "Ada"}})");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "buddy_add", "Ada"));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_buddy"));
  EXPECT_THAT(friends.buddyInvitations, IsEmpty());
  EXPECT_THAT(friends.buddies, ElementsAre(Field(&LUser::id, 3)));
}

TEST_F(FriendReplies, APushedRequestIsAnnouncedWithoutAnEvent) {
  // Emptying the requests first lets the check below expect exactly one, the pushed one.
  receive("bud.clearinv");
  receive("rec.budinvite", R"({"ret": null, "uid": 4, "name": "Ada", "time": 8000000})");
  EXPECT_THAT(friends.buddyInvitations,
              ElementsAre(Field(&Invitation::time, Utility::getTimeString(8000000, TimeFormat::MonthDay))));
  EXPECT_EQ(shownBanner(), "Ada" + word("infoWord.plist", "info_5"));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_buddy", "new_info"));
}

TEST_F(FriendReplies, AFriendLeavesTheListFromEitherSide) {
  // Traced through: 1, 2, 3 loses 1 by the player's own removal and 3 by the pushed one, which
  // leaves 2.
  receive("bud.list", R"({"list": [{"id": 1}, {"id": 2}, {"id": 3}]})");
  receive("bud.remove", R"({"ret": null, "uid": 1})");
  receive("rec.budremove", R"({"ret": null, "uid": 3})");
  receive("rec.budreply");
  EXPECT_THAT(friends.buddies, ElementsAre(Field(&LUser::id, 2)));
  EXPECT_THAT(firedEvents(), testing::AllOf(testing::SizeIs(4), testing::Each("refresh_buddy")));
}

TEST_F(FriendReplies, AnEmptyDrawKeepsTheFoundPlayersAndAnEmptySearchDoesNot) {
  // "$me.dbid" becomes the player's own id, which is why the second player found has isMe set.
  receive("sys.randuser", R"({"len": 2, "find_list": [{"userid": 5}, {"userid": "$me.dbid"}]})");
  // A draw of length 0 leaves the two players found earlier in place, whereas the empty search
  // reply below clears them.
  receive("sys.randuser", R"({"len": 0})");
  EXPECT_THAT(friends.netFriends, ElementsAre(Field(&LUser::isMe, false), Field(&LUser::isMe, true)));
  receive("sys.finduser", "{}");
  EXPECT_THAT(friends.netFriends, IsEmpty());
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_buddy", "refresh_buddy"));
}

TEST_F(FriendReplies, Refusals) {
  expectRefusals({{"bud.getapp", 3, "error0", {"refresh_buddy"}},
                  {"bud.invite", 12, "error_diff_server"},
                  {"bud.remove", 3, "error0"},
                  {"bud.block", 3, ""}});
  // A refused bud.getapp must not empty the requests already held.
  EXPECT_EQ(friends.buddyInvitations.size(), 2);
}

}  // namespace
