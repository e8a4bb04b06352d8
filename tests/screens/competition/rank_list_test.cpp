/*
 * Tests the ranking pop-up in its two forms: the honour arena's, with all-time and weekly rankings
 * besides renown, and the older arena's with renown alone. The fixture gives the player a
 * different number for each ranking, so the label of the player's own value tells which one is
 * shown. Button pictures tell which choice is lit, and request counts tell when a ranking is asked
 * for again.
 */
#include <gmock/gmock.h>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/competition/arena/rank_list_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/list/scroll_list.h"

namespace {

class RankLists : public ByHand {
 protected:
  // The three values are all different, so a label that took the wrong one can't pass by chance.
  RankLists() {
    model().systemBuff.arena = true;
    setVariables({{"honour", 1850}, {"weekhonour", 320}, {"repu", 72050}});
  }
  static int rows() {
    auto* list = dynamic_cast<ScrollList*>(nodeNamed("layer_ranklist")->children().front());
    // A missing list gives -1, so that it differs from a ranking that is merely empty.
    return list ? list->getSubNodeCount() : -1;
  }
  static std::string pictureOf(std::string_view button) {
    const auto* sprite = dynamic_cast<const Sprite*>(nodeNamed(button));
    if (!sprite || !sprite->texture()) return "";
    const std::string name = sprite->texture()->name();
    // Only the file name is compared. A name without a slash is kept whole, since the position
    // after "not found" wraps to 0.
    return name.substr(name.rfind('/') + 1);
  }
  static std::string arenaWord(std::string_view key, int value) { return word("arenaWord.plist", key, value); }
};

TEST_F(RankLists, TheHonourArenaOpensOnTheRankingOfAllTimeAndAsksNoMoreForIt) {
  open(LayerId::ArenaRankList, 1);
  settle();
  EXPECT_EQ(sent("arena1.allrank"), 1u);
  EXPECT_EQ(rows(), 8);
  // The all-time button is lit and the weekly one is not: its picture ends in 1 here and loses the
  // 1 once the week is chosen.
  EXPECT_EQ(pictureOf("btn_all"), "icon-zong.png");
  EXPECT_EQ(pictureOf("btn_week"), "icon-mingxing1.png");
  EXPECT_EQ(textOf("lab_myHonour"), arenaWord("ranks_honour", 1850));
  EXPECT_EQ(textOf("lab_myRank"), "27");
  tap("btn_honour");
  settle();
  // Pressing the ranking already shown sends no second request.
  EXPECT_EQ(sent("arena1.allrank"), 1u);
}

TEST_F(RankLists, TheWeekShowsTheWeeksHonourAndBackToHonourIsAllTimeAgain) {
  open(LayerId::ArenaRankList, 1);
  settle();
  // The week brings its own honour, 320 instead of 1850, and its own rank.
  press("btn_week");
  EXPECT_EQ(pictureOf("btn_week"), "icon-mingxing.png");
  EXPECT_EQ(textOf("lab_myHonour"), arenaWord("ranks_honour", 320));
  EXPECT_EQ(textOf("lab_myRank"), "4");

  // Renown has no weekly form, so both period buttons disappear.
  press("btn_renown");
  EXPECT_EQ(lastRequest("sys.getrank"), (sfs::Object{{"lastrank", 1}}));
  EXPECT_FALSE(isShown("btn_week"));
  EXPECT_FALSE(isShown("btn_all"));
  EXPECT_EQ(textOf("lab_myHonour"), arenaWord("4", 72050));

  // Honour comes back as the ranking of all time, and its pictures and the player's own honour say so.
  press("btn_honour");
  // The first request came with the opening, the second with the return from renown.
  EXPECT_EQ(sent("arena1.allrank"), 2u);
  EXPECT_EQ(pictureOf("btn_all"), "icon-zong.png");
  EXPECT_EQ(textOf("lab_myHonour"), arenaWord("ranks_honour", 1850));
}

TEST_F(RankLists, TheOlderArenaShowsRenownAloneAndAnEmptyRankingStillTellsTheOwnPlace) {
  open(LayerId::RankList, 0);
  settle();
  EXPECT_EQ(lastRequest("sys.getrank"), (sfs::Object{{"lastrank", 1}}));
  EXPECT_GT(rows(), 0);
  EXPECT_FALSE(isShown("btn_week"));

  // An empty ranking must give a list with no rows, not a missing list, and the player's rank of 0
  // is written out as it came.
  server.answerNext("arena1.allrank", R"({"rank": 0, "ranks": []})");
  open(LayerId::ArenaRankList, 1);
  settle();
  EXPECT_EQ(rows(), 0);
  EXPECT_EQ(textOf("lab_myRank"), "0");
}

}  // namespace
