/*
 * Checks how replies about the player reach the client state, from inspected users and gained
 * levels to the daily refresh and the ranking. Replies go in through receive, and the results are
 * read from the state, the record of fired events and the commands the server got. That event
 * record gathers over several replies until it is read, so the point at which a test reads it
 * decides which replies it covers.
 */
#include "client/player/player.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "client/mercenary/mercenary.h"
#include "client/rank/rank.h"
#include "client/rooms/rooms.h"
#include "client/shop/shop.h"
#include "tests/support/game/game.h"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;

class PlayerReplies : public SignedIn {
 protected:
  const PlayerState& player = client().player;
};

TEST_F(PlayerReplies, NothingOfThePlayerLookedAtBeforeIsShownAgain) {
  for (const std::string_view command : {"sys.checkuser", "sr.getuserinfo"}) {
    // Fills the inspected user with a league and wins first; otherwise the checks below would pass
    // without anything being reset.
    receive("sys.checkuser");
    EXPECT_EQ(player.inspectedUser.leaname, "Sea Wolves");
    receive(command, R"({"uid": 7, "name": "Ada"})");
    EXPECT_EQ(player.inspectedUser.name, "Ada") << command;
    EXPECT_EQ(player.inspectedUser.leaname, "") << command;
    EXPECT_EQ(player.inspectedUser.wincnt, 0) << command;
  }

  receive("sr.getuserinfo", "{}");
  // Two rounds of two replies make four events, so the empty reply before this line fired none. It
  // also leaves Ada in place, as the last check shows.
  EXPECT_EQ(firedEvents(), std::vector<std::string>(4, "show_roleinfo"));
  expectRefusals({{"sys.checkuser", 12, "error0"}, {"sr.getuserinfo", 12, "error0"}});
  EXPECT_EQ(player.inspectedUser.name, "Ada");
}

TEST_F(PlayerReplies, GainedLevelsQueueUpAndOutdateTheMercenaryOffers) {
  // References, not copies, so that the later checks see what the replies write. Both flags start
  // as false, or the final check would prove nothing.
  bool& offerStale = model().mercenary.sysMercenaryInfo.init;
  bool& roomOfferStale = model().rooms.serverRoomMercenaryStale;
  offerStale = roomOfferStale = false;
  receive("rec.levelup", R"({"ret": null})");
  EXPECT_FALSE(offerStale || roomOfferStale);

  receive("rec.levelup", R"({"list": [{"level": 76, "learn": 4, "id": 10001, "qty": 2}, {"level": 77, "qty": 9}]})");
  // The second level has a qty of 9 but no id, so its item keeps a quantity of 0; its missing
  // learn becomes -1.
  EXPECT_THAT(player.levelUpRewards, ElementsAre(FieldsAre(76, 4, -1, Field(&ActivityItem::qty, 2)),
                                                 FieldsAre(77, -1, -1, Field(&ActivityItem::qty, 0))));
  EXPECT_TRUE(offerStale && roomOfferStale);
  EXPECT_THAT(firedEvents(), ElementsAre("levelup", "levelup"));
}

TEST_F(PlayerReplies, TheDaysRefreshReplacesThePresentsAndAsksAboutSlaves) {
  expectRefusals({{"sys.getinfo", 3, ""}, {"sys.teach", 5, "teach_wrong_status"}});
  // A refused refresh must not go on to ask for the slaves, as the accepted one below does.
  EXPECT_THAT(server.receivedCommands(), IsEmpty());

  // Drops the events gathered so far, so that the count of homeinfo belongs to the next reply
  // alone.
  firedEvents();
  receive("sys.getinfo", R"({"info": {"excount": 4}, "login": {"sign1": 1}, "gift": [{"id": 503}]})");
  EXPECT_EQ(std::ranges::count(firedEvents(), "homeinfo"), 1);
  receive("rec.gift");
  EXPECT_EQ(player.systemInfo.goldExchanges, 4);
  // One present comes from the refresh and one from the push, which adds to the list instead of
  // replacing it.
  EXPECT_THAT(client().shop.giftLists, ElementsAre(Field(&Gift::id, 503), Field(&Gift::id, 503)));
  EXPECT_THAT(server.receivedCommands(), ElementsAre("sla.getinfo"));
}

TEST_F(PlayerReplies, TheRankingMarksThePlayer) {
  receive("sys.getrank");
  receive("sys.getrank", R"({"list": [{"id": "$me.dbid", "repu": 900, "rank": 21, "lv": 75}]})");
  // The player's own row says rank 21, so myRank is not taken from the list.
  EXPECT_EQ(client().rank.myRank, 5);
  EXPECT_THAT(client().rank.rankUsers, ElementsAre(FieldsAre(_, _, _, true, 900, 21, 75)));
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_userrank", "refresh_userrank"));
}

}  // namespace
