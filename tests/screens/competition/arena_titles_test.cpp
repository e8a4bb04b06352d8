/*
 * Tests two small arena pop-ups: the pager through the honour titles, and the box in which the
 * player writes a slogan. The title tests put thresholds into the model and honour into the
 * player's variables before opening, then page up and down. The slogan tests type into the edit
 * box and check the text that is sent.
 */
#include <fmt/format.h>

#include <string>

#include "client/arena/arena_new.h"
#include "client/client.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/text/edit_box.h"
#include "screens/competition/arena/arena_appellation_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

// The thresholds and the number of titles come from different places, so the tests can make them
// disagree.
class ArenaTitles : public ByHand {
 protected:
  void openTitles(std::vector<int> thresholds, int best) {
    model().arenaNew.titleHonour = std::move(thresholds);
    // Current and best honour are set alike, so the result doesn't depend on which of the two is
    // read.
    setVariables({{"honour", best}, {"maxhonour", best}});
    open(LayerId::ArenaAppellation);
  }
  static std::string arenaWord(std::string_view key) { return word("arenaWord.plist", key); }
};

TEST_F(ArenaTitles, ThePagerOpensOnThePlayersTitleAndWrapsRound) {
  // Eight titles from the server; thresholds 0, 300, 800.
  openTitles({0, 300, 800}, 500);
  // With a best of 500 the next threshold is 800, the third, so the pager opens on page 3. Page n
  // shows threshold n, counted from 1.
  EXPECT_EQ(textOf("label_pagenum"), "3/8");
  EXPECT_FALSE(isShown("lab_title_higt"));
  EXPECT_EQ(textOf("lab_next_hon"), "800");
  // Two presses lead from page 3 to page 1, whose threshold is 0; the third wraps to page 8.
  press("btn_up");
  press("btn_up");
  EXPECT_EQ(textOf("lab_next_hon"), "0");
  press("btn_up");
  EXPECT_EQ(textOf("label_pagenum"), "8/8");
  // The page lies past the thresholds: no honour to show for it.
  EXPECT_EQ(textOf("lab_next_hon"), "");
  press("btn_down");
  EXPECT_EQ(textOf("label_pagenum"), "1/8");
}

TEST_F(ArenaTitles, TheTopTitleShowsItselfAndItsOwnPage) {
  // 5000 is past the last threshold, so there is no next title, and the pager stays on the third
  // page instead of going on to a fourth.
  openTitles({0, 300, 800}, 5000);
  EXPECT_TRUE(isShown("lab_title_higt"));
  EXPECT_EQ(textOf("label_pagenum"), "3/8");
  EXPECT_EQ(textOf("lab_next_hon"), "800");
}

TEST_F(ArenaTitles, WithoutThresholdsThePagerStartsOnTheFirstPageAndTheBarIsEmpty) {
  openTitles({}, 0);
  EXPECT_EQ(textOf("label_pagenum"), "1/8");
  EXPECT_EQ(textOf("lab_next_hon"), "");
  EXPECT_EQ(textOf("lab_next_title"), fillMarks(arenaWord("title_hon6"), arenaWord("honour1")));
  const auto* bar = dynamic_cast<const Sprite*>(nodeNamed("sp_titleValue"));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->textureRect().size.width, 0);
}

TEST_F(ArenaTitles, WithoutTitlesOnlyThePageCountShowsAndThePagerStandsStill) {
  // The title list is emptied while the thresholds remain: the page is still worked out as 3, but
  // there are no pages to wrap among, so a press must leave it alone.
  server.answerNext("arena1.gettitle", R"({"title": []})");
  openTitles({0, 300, 800}, 500);
  EXPECT_EQ(textOf("label_pagenum"), "3/0");
  EXPECT_EQ(textOf("lab_next_title"), "");
  press("btn_down");
  EXPECT_EQ(textOf("label_pagenum"), "3/0");
}

class ArenaSlogan : public ByHand {
 protected:
  // The edit box has no name of its own and is found as the first child of its background.
  static EditBox* box() { return dynamic_cast<EditBox*>(nodeNamed("bg_mail_content")->children().front()); }
};

TEST_F(ArenaSlogan, TheBoxStartsWithTheSloganAndOnlyWithOne) {
  open(LayerId::ArenaNewSetSlogan);
  EXPECT_EQ(box()->text(), "Steel before sunrise");
  tap("btn_close");
  settle();

  // A slogan that was never set must show as an empty box, and that empty text can still be sent.
  setVariables({{"slogan", sfs::Value()}});
  open(LayerId::ArenaNewSetSlogan);
  EXPECT_EQ(box()->text(), "");
  press("btn_ok");
  EXPECT_EQ(lastRequest("arena1.slogan"), (sfs::Object{{"slogan", ""}}));
}

TEST_F(ArenaSlogan, ASloganStopsAtFortyCharacters) {
  open(LayerId::ArenaNewSetSlogan);
  tap("bg_mail_content");
  // Twenty backspaces clear "Steel before sunrise", which is exactly 20 characters long. Of the 41
  // letters typed after that, the last is dropped.
  type(std::string(20, '\b') + std::string(41, 'a'));
  press("btn_ok");
  EXPECT_EQ(lastRequest("arena1.slogan"), (sfs::Object{{"slogan", std::string(40, 'a')}}));
}

}  // namespace
