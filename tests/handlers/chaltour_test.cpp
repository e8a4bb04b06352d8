/*
 * Checks the chaltour replies: the hero list and its reward, the box target, the buffs, the
 * ranking and the refusals. The fixture only holds references into the client and loads nothing,
 * so a test sends each reply it relies on. Box targets and the buff limit are worked out from
 * global settings, which the tests set before the replies arrive.
 */
#include "client/chaltour/chaltour.h"

#include <fmt/format.h>

#include "client/battle/battle.h"
#include "core/config/adventure.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class Chaltour : public SignedIn {
 protected:
  const ChaltourState& chaltour = client().chaltour;
  const ChalTop16Info& info = chaltour.chalTop16Info;
};

TEST_F(Chaltour, OnlyAPlayersHeroHasANameAndAnAbsentRewardStays) {
  receive("chaltour.gethero");
  ASSERT_EQ(info.users.size(), 17);
  EXPECT_THAT(info.users[0], FieldsAre(3001, "Brynja", 6, 1, 16, 1, 85, 170, 200, true));
  // For a hero that is not a player's, the sent id 5 and name x are dropped to 0 and empty. The
  // reply gives no reward amounts, so those of the first reply are kept for the claim below.
  receive("chaltour.gethero", R"({"reward": true, "hero": [{"type": 2, "index": 17, "id": 5, "name": "x"}]})");
  EXPECT_THAT(info.users, ElementsAre(FieldsAre(0, "", 0, 2, 0, 17, 0, 0, 0, false)));

  // A sent amount takes the place of the held one, so the claim has repu 9. Gold is not sent and
  // comes from the held reward of 15000. Afterwards nothing is left to claim.
  receive("chaltour.recrew", R"({"repu": 9})");
  EXPECT_EQ(info.claimedGold, 15000);
  EXPECT_EQ(info.claimedRepu, 9);
  EXPECT_EQ(info.rewardGold + info.rewardRepu, 0);
  EXPECT_FALSE(info.hasReward);
  EXPECT_THAT(firedEvents(),
              ElementsAre("refresh_chaltour_top16", "refresh_chaltour_top16", "refresh_chaltour_reward"));
}

TEST_F(Chaltour, TheTargetIsTheLastReadyBoxOrElseTheNearestAhead) {
  struct Case {
    std::string_view boxes;
    int wins;
    bool ready;
  };
  // Type n uses entry n - 1, so types 1, 2 and 3 need 5, 10 and 20 wins.
  g_chaltour_vWinCount = {5, 10, 20};
  // In these rows rec 2 is a ready box and rec 1 one still ahead. Row one has none ready and takes
  // type 2 as nearer than 3. In row two types 3 and 1 are ready, and the later in the list gives
  // 5. Row three skips types 0 and 4, which have no entry. The last row guards the lowest int,
  // where type - 1 would overflow.
  for (const Case& row :
       std::vector<Case>{{R"({"type": 3, "rec": 1}, {"type": 1, "rec": 0}, {"type": 2, "rec": 1})", 10, false},
                         {R"({"type": 3, "rec": 2}, {"type": 1, "rec": 2}, {"type": 2, "rec": 1})", 5, true},
                         {R"({"type": 0, "rec": 2}, {"type": 4, "rec": 2}, {"type": 3, "rec": 1})", 20, false},
                         {R"({"type": -2147483648, "rec": 1})", 0, false}}) {
    receive("chaltour.getbox", fmt::format(R"({{"boxes": [{}]}})", row.boxes));
    EXPECT_EQ(info.beatCount, row.wins) << row.boxes;
    EXPECT_EQ(info.boxReady, row.ready) << row.boxes;
  }
}

TEST_F(Chaltour, APurchaseMergesIntoTheBuffsUntilAllAreAtTheirLimit) {
  // With a limit of 3 for types 1 and 2, type 1 at 3 is not enough while type 2 is missing or at
  // 2. Only when both reach 3 is buffsFull true, and type 1 must have survived the merges for
  // that.
  g_chaltour_iBuffUp = 3;
  g_chaltour_vBuffType = {1, 2};
  receive("chaltour.getbuff", R"({"buffs": [{"type": 1, "cnt": 3}]})");
  EXPECT_FALSE(chaltour.buffsFull);
  receive("chaltour.addbuff", R"({"buffs": [{"type": 2, "cnt": 2}]})");
  EXPECT_FALSE(chaltour.buffsFull);
  receive("chaltour.addbuff", R"({"buffs": [{"type": 2, "cnt": 3}]})");
  EXPECT_TRUE(chaltour.buffsFull);
  EXPECT_THAT(chaltour.chalTourBuffs, ElementsAre(FieldsAre(1, 3, false), FieldsAre(2, 3, true)));
}

TEST_F(Chaltour, TheRankingAFighterAndABoxAreShown) {
  receive("chaltour.getscore");
  EXPECT_EQ(chaltour.chalTop16Rank.scores.at(1).name, "Corvin");
  EXPECT_EQ(chaltour.chalTop16Rank.score, 3150);
  receive("chaltour.getheroinfo");
  EXPECT_EQ(client().battle.shownHero.sName, "Morgana");
  // The practice server follows it with a fresh box list; the reply itself only says so.
  receive("chaltour.recbox", "{}");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "get_ok"));
  // The claim of a box adds no event of its own to these two.
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_chaltour_rank", "show_roleinfo_2"));
}

TEST_F(Chaltour, Refusals) {
  expectRefusals({{"chaltour.gethero", 10, "", {"chaltour_not_data"}},
                  {"chaltour.gethero", 13, "common_13"},
                  {"chaltour.next", 11, "chal_tour_timeout"},
                  {"chaltour.fight", 8, "arena_fight_times_over", {"replay_battle_fail"}},
                  {"chaltour.addbuff", 8, "buff_full"},
                  {"chaltour.addbuff", 12, "chal_tour_final_not_add"}});
}

}  // namespace
