/*
 * Plays the tournament's ladder by hand: which opponent is in focus, when the fight and next
 * buttons work, how the statues appear over several frames, and how fights, rewards and boxes go.
 * The fixture opens the tournament in its constructor, so each test starts on the practice
 * server's ladder with one request for it already sent. Tests then replace that ladder with
 * answers of their own, or fight and return to a fresh one. Focus is read from the win rate shown,
 * and a button's state from its grey.
 */
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <numeric>

#include "battle/battle_layer.h"
#include "core/sprite_looks.h"
#include "core/store/settings.h"
#include "platform/engine/audio/audio.h"
#include "screens/adventure/chaltour/chaltour_layer.h"
#include "screens/home/hub/home_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/figure/action_sprite.h"

namespace {

using testing::Contains;
using testing::Not;

/// The veteran in the tournament, five stages behind them and the sixth to fight.
class ChalTour : public ByHand {
 protected:
  ChalTour() { openTournament(); }

  // Called again within a test, it enters the tournament anew and has the ladder asked for again.
  void openTournament() {
    open(SceneId::ChalTour);
    wait(0.6);
    settle();
  }
  /// A ladder of opponents of these stage numbers, in this order.
  static std::string ladderOf(const std::vector<int>& stages, int passCount) {
    // The win rate is five times the stage number, so the rate shown names the opponent in focus:
    // 20 is stage 4.
    std::string heroes;
    for (int stage : stages) {
      heroes += fmt::format(R"({}{{"type": 1, "index": {}, "name": "Foe {}", "icon": {}, "winrate": {}}})",
                            heroes.empty() ? "" : ", ", stage, stage, stage, stage * 5);
    }
    return fmt::format(R"({{"passcnt": {}, "next": true, "hero": [{}]}})", passCount, heroes);
  }
  void receiveLadder(const std::vector<int>& stages, int passCount) {
    receive("chaltour.gethero", ladderOf(stages, passCount));
    wait(0.1);
  }
  /// Steps to the frame in which the ladder's answer is heard.
  void hearLadder(const std::vector<int>& stages, int passCount) {
    server.push("chaltour.gethero", ladderOf(stages, passCount));
    // The wait ends as soon as the client holds this pass count, so it must differ from the one
    // held before, or the wait would end before the answer is heard.
    ASSERT_TRUE(waitUntil([&] { return client().chaltour.chalTop16Info.passCount == passCount; }, 1));
  }
  /// The action files of each card's figures, in card order.
  static std::vector<std::vector<std::string>> figures() {
    std::vector<std::vector<std::string>> cards;
    for (const Node* card : nodeNamed("top16_bg")->children()) {
      // A card without figures keeps an empty entry, so the index in the result stays the card's
      // place on the ladder.
      std::vector<std::string>& files = cards.emplace_back();
      for (const Node* child : card->children()) {
        const auto* figure = dynamic_cast<const ActionSprite*>(child);
        // Only figures with tags 100 and 101 count; a card may carry other action sprites, such as
        // a glow.
        if (figure && (child->tag() == 100 || child->tag() == 101)) files.push_back(figure->fileName());
      }
    }
    return cards;
  }
  static bool isStatue(const std::vector<std::string>& files) {
    return files.size() == 1 && files.front().starts_with("tongren-");
  }
  /// From the notice that a fight opens, through the fight and back to the ladder.
  void fightAndComeBack() {
    wait(0.4);
    // The notice's cancel button is the one that goes on to the fight. Its first button leads to
    // the buffs.
    tap("btn_cancel");
    ASSERT_TRUE(fightThrough());
    ASSERT_TRUE(waitFor<ChalTourLayer>());
    wait(0.6);
    settle();
  }
  static bool canFight() { return !Utility::isSpriteGray(nodeNamed("btn_fight")); }
  static bool canMoveOn() { return !Utility::isSpriteGray(nodeNamed("btn_next")); }
  /// The win rate of the opponent in focus, as the marquee has it.
  static bool showsRate(int rate) {
    // Exactly one text may show the rate, so a leftover of an earlier focus with the same rate
    // would fail too.
    return std::ranges::count(texts(), word("fight16Word.plist", "win_rate", rate)) == 1;
  }
  /// Across the cards, below the one in focus.
  void swipe(float dx) {
    // The path is centred on 480, and a negative dx moves the finger to the left.
    carry(Point{480 - dx / 2, 200}, Point{480 + dx / 2, 200});
    wait(0.6);
  }
};

TEST_F(ChalTour, TheNextOpponentIsInFocusAndOnlyItCanBeFought) {
  EXPECT_TRUE(showsRate(60));
  EXPECT_TRUE(canFight());
  EXPECT_FALSE(canMoveOn());

  swipe(-200);
  EXPECT_TRUE(showsRate(55));
  EXPECT_FALSE(canFight());
  // The first swipe returns to the opponent at 60 and the second goes on to the one at 65.
  swipe(200);
  swipe(200);
  EXPECT_TRUE(showsRate(65));
  EXPECT_FALSE(canFight());

  // A swipe that starts on a button slides nothing.
  carry("btn_buff", Point{200, 200});
  wait(0.6);
  EXPECT_TRUE(showsRate(65));
}

TEST_F(ChalTour, ALadderWithGapsOrAPassCountOutOfRangeFocusesACard) {
  struct Case {
    std::vector<int> stages;
    int passCount;
    int focusedRate;
    bool fights;
  };
  // Focus goes to the stage after the pass count, and only that stage can be fought. With 3
  // passed, stage 4 is there; with 2 passed, stage 3 is missing, so stage 4 takes the focus but
  // cannot be fought. A negative count rests on the first card, and a count at or past the end on
  // the last. One more than 2147483647 does not fit in an int. The last case shows that the stage
  // number decides, not the card's place.
  for (const auto& [stages, passCount, focusedRate, fights] : {Case{{1, 2, 4, 5}, 3, 20, true},
                                                               {{1, 2, 4, 5}, 2, 20, false},
                                                               {{1, 2, 3}, -3, 5, false},
                                                               {{1, 2, 3}, 3, 15, false},
                                                               {{1, 2, 3}, 2147483647, 15, false},
                                                               {{2, 1, 3}, 0, 5, true}}) {
    receiveLadder(stages, passCount);
    EXPECT_TRUE(showsRate(focusedRate)) << passCount;
    EXPECT_EQ(canFight(), fights) << passCount;
    EXPECT_EQ(canMoveOn(), fights) << passCount;
  }
  // An empty ladder has no card to focus, and a swipe over it must still do no harm. The answer
  // names no attempts either, so the label shows 0.
  receiveLadder({}, 0);
  swipe(-200);
  EXPECT_FALSE(canFight());
  EXPECT_EQ(textOf("lab_battle_times"), "0");
}

// Out of sight, the statues stand a few a frame after the answer, nearest first; a ladder heard meanwhile takes the
// place of what was left of the one before.
TEST_F(ChalTour, TheCardInFocusAndTheStatuesInSightComeWithTheAnswerAndTheRestAfterIt) {
  std::vector<int> stages(16);
  std::iota(stages.begin(), stages.end(), 1);
  // The practice ladder has five passed, so a count of 0 marks the new answer.
  ASSERT_NO_FATAL_FAILURE(hearLadder(stages, 0));
  std::vector<std::vector<std::string>> cards = figures();
  ASSERT_EQ(cards.size(), 16u);
  EXPECT_EQ(cards[0].size(), 1u);
  EXPECT_FALSE(isStatue(cards[0])) << "the first opponent, in focus, is alive";
  EXPECT_TRUE(isStatue(cards[1]) && isStatue(cards[2])) << "in sight";
  for (std::size_t card = 3; card < 16; ++card) EXPECT_THAT(cards[card], testing::IsEmpty()) << card;

  frames(1);
  cards = figures();
  // One frame adds four statues, cards 3 to 6, and card 7 has to wait for the next.
  for (std::size_t card = 3; card <= 6; ++card) EXPECT_TRUE(isStatue(cards[card])) << card;
  EXPECT_THAT(cards[7], testing::IsEmpty());

  ASSERT_NO_FATAL_FAILURE(hearLadder(stages, 8));
  frames(1);
  cards = figures();
  ASSERT_EQ(cards.size(), 16u);
  EXPECT_FALSE(isStatue(cards[8]));
  // Two cards on either side of the focus, 6, 7, 9 and 10, come with the answer. The frame after
  // adds the four nearest to them, 5, 11, 4 and 12. Card 3 stood under the old ladder and is empty
  // now, so the cards were built anew.
  for (const std::size_t card : {4, 5, 6, 7, 9, 10, 11, 12}) EXPECT_TRUE(isStatue(cards[card])) << card;
  EXPECT_THAT(cards[3], testing::IsEmpty());
  EXPECT_THAT(cards[13], testing::IsEmpty());

  wait(0.1);
  cards = figures();
  // Once all frames have run, each card holds a statue except the one in focus.
  for (std::size_t card = 0; card < 16; ++card) EXPECT_EQ(isStatue(cards[card]), card != 8) << card;
}

TEST_F(ChalTour, AFightStartsFromTheNoticeAndComesBackToAFreshLadder) {
  press("btn_fight");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "chaltour_fight"));
  ASSERT_NO_FATAL_FAILURE(fightAndComeBack());
  // One request from the fixture's opening and one from the return after the fight.
  EXPECT_EQ(sent("chaltour.gethero"), 2u);
  EXPECT_TRUE(canMoveOn());
}

TEST_F(ChalTour, ARefusedFightLeavesNoFightAskedFor) {
  // A code of 0 that brings no fight must leave nothing awaited either, just as the two refusals
  // do.
  for (const std::string_view answer : {R"({"ret": 8})", R"({"ret": 14})", R"({"ret": 0})"}) {
    server.answerNext("chaltour.fight", answer);
    press("btn_fight");
    wait(0.4);
    tap("btn_cancel");
    settle();
    clearPrompts();
    // Another screen's fight, which the tournament did not ask for, stays where it is.
    receive("atlas.fight");
    wait(2);
    EXPECT_FALSE(shown<BattleLayer>()) << answer;
    EXPECT_TRUE(shown<ChalTourLayer>()) << answer;
  }
}

TEST_F(ChalTour, ThePairOnACardInFocusWakesUnderOneGlowAndOneSound) {
  // The audio engine owns the listener, so the list is shared with it and stays readable from the
  // test.
  auto heard = std::make_shared<std::vector<std::string>>();
  struct Listener : engine::AudioOutput {
    explicit Listener(std::shared_ptr<std::vector<std::string>> heard) : heard(std::move(heard)) {}
    void playEffect(const std::filesystem::path& file) override { heard->push_back(file.filename()); }
    std::shared_ptr<std::vector<std::string>> heard;
  };
  engine::audio().setOutput(std::make_unique<Listener>(heard));
  // Effects are switched on before the ladder comes, as the sound is played while the card is
  // drawn.
  DataBase::switchSound(true);
  // With one passed, the second opponent is in focus. Its type 2 makes the card a pair, and two
  // waking figures could each bring a glow and a sound.
  receive("chaltour.gethero", R"({"passcnt": 1, "hero": [{"type": 1, "index": 1, "name": "Foe 1", "icon": 1},
                                                         {"type": 2, "index": 2, "icon": 2}]})");
  wait(0.1);
  int glows = 0;
  // The lambda calls itself through the std::function, which it holds by reference. It walks the
  // whole tree, because the glow may hang at any depth below the cards.
  const std::function<void(const Node&)> count = [&](const Node& node) {
    const auto* sprite = dynamic_cast<const ActionSprite*>(&node);
    if (sprite && sprite->fileName() == "ui-tongrenzhuanwaitaoTX.act") ++glows;
    for (const Node* child : node.children()) count(*child);
  };
  count(*nodeNamed("top16_bg"));
  EXPECT_EQ(glows, 1);
  EXPECT_EQ(std::ranges::count(*heard, "tongren2.wav"), 1);
}

TEST_F(ChalTour, TheNoticesFirstButtonLeadsToTheBuffs) {
  press("btn_fight");
  confirm();
  settle();
  // Going to the buffs must not start the fight the notice was about.
  EXPECT_EQ(sent("chaltour.fight"), 0u);
  EXPECT_EQ(sent("chaltour.getbuff"), 1u);
}

TEST_F(ChalTour, MovingOnIsConfirmedAndTheServerRedrawsTheLadder) {
  receiveLadder({5, 6, 7}, 5);
  EXPECT_TRUE(canMoveOn());
  press("btn_next");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "chaltour_next", 0));
  agree();
  EXPECT_EQ(sent("chaltour.next"), 1u);
  // The ladder fed in above has the rates 25, 30 and 35, so 55 can only come from a ladder the
  // server sent after the move.
  EXPECT_TRUE(showsRate(55));
}

TEST_F(ChalTour, AGatheredRewardIsCollectedOnceAndTheLabelsEmpty) {
  EXPECT_EQ(textOf("lab_reward_gold"), "15000");
  press("btn_get_reward");
  EXPECT_EQ(sent("chaltour.recrew"), 1u);
  EXPECT_EQ(textOf("lab_reward_gold"), "0");
  EXPECT_EQ(textOf("lab_reward_repu"), "0");

  // The reward is now empty, so the second press ends in a warning and the request count stays at
  // one.
  press("btn_get_reward");
  EXPECT_EQ(shownWarning(), word("fight16Word.plist", "reward_warning"));
  EXPECT_EQ(sent("chaltour.recrew"), 1u);
}

TEST_F(ChalTour, TheBoxButtonShowsTheNextBoxToReach) {
  EXPECT_EQ(textOf("lab_box_word"), word("fight16Word.plist", "getbox_limit1", 3));
  // The child tagged 100 hangs on the button here and is gone once an answer says that no box is
  // waiting.
  EXPECT_TRUE(nodeNamed("btn_get_box")->childByTag(100));
  for (const auto& [beat, picture] : {std::pair{9, "images/16fight/bao-3.png"}, {7, "images/16fight/bao-3.png"}}) {
    receive("chaltour.gethero", fmt::format(R"({{"passcnt": 5, "beatcnt": {}, "box": false}})", beat));
    EXPECT_EQ(textOf("lab_box_word"), word("fight16Word.plist", "getbox_limit1", beat));
    EXPECT_EQ(dynamic_cast<const Sprite*>(nodeNamed("btn_get_box"))->pictureName(), picture);
    EXPECT_FALSE(nodeNamed("btn_get_box")->childByTag(100));
  }
  // Without a further win count there is no box to name, and the label is emptied rather than left
  // at 7.
  receive("chaltour.gethero", R"({"passcnt": 5, "beatcnt": 0})");
  EXPECT_EQ(textOf("lab_box_word"), "");
}

TEST_F(ChalTour, WithoutALadderTheWarningLeadsHome) {
  server.answerNext("chaltour.gethero", {{"ret", 10}});
  // The fixture has already opened the tournament with a good ladder, so it is entered again to
  // meet the refusal.
  openTournament();
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "chal_tour_no_data"));
  confirm();
  EXPECT_TRUE(waitFor<HomeLayer>());
}

}  // namespace

namespace {

// The practice server spends an attempt on each fight and remembers whom the player beat.
TEST_F(ChalTour, AFightSpendsAnAttemptAndTheBeatenGuardianStaysBeaten) {
  EXPECT_EQ(textOf("lab_battle_times"), "3");
  press("btn_fight");
  ASSERT_NO_FATAL_FAILURE(fightAndComeBack());
  EXPECT_EQ(textOf("lab_battle_times"), "2");
  press("btn_next");
  agree();
  // Entering anew brings the ladder from the server, so the checks below show what it remembers
  // and not what the screen kept.
  openTournament();
  const std::vector<Top16User>& ladder = client().chaltour.chalTop16Info.users;
  ASSERT_GE(ladder.size(), 7u);
  EXPECT_EQ(client().chaltour.chalTop16Info.passCount, 6);
  // Stages count from 1 and the list from 0, so entry 5 is the sixth opponent.
  EXPECT_TRUE(ladder[5].win) << "the sixth was beaten";
  EXPECT_FALSE(ladder[6].win);
  EXPECT_EQ(textOf("lab_battle_times"), "2");
}

}  // namespace
