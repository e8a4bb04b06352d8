// The books of a played game: what the player agrees to pay, and is shown to gain, reaches the player's variables on
// the server and on the screen, and a refusal takes nothing.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <functional>

#include "client/arch/arch.h"
#include "client/client.h"
#include "client/player/player.h"
#include "client/question/question.h"
#include "client/question/question_requests.h"
#include "client/session/session_requests.h"
#include "core/item_names.h"
#include "sandbox/host/driver/ledger.h"
#include "screens/adventure/risk/risk_detail_layer.h"
#include "screens/adventure/tomb/arch_room_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/prompt/prompts.h"
#include "widgets/gold_layer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Books : public ByHand {
 protected:
  Books() {
    model().question = QuestionInfo();
    open(LayerId::Question);
    wait(1.2);
    settle();
  }

  /// Once every answer has been shown.
  std::vector<std::string> faults() {
    wait(1);
    return books.takeFaults();
  }
  void refreshTheQuestion() {
    press("btn_refresh");
    agree();
  }
  /// The question's refresh, agreed to and held at the server, while `sendMeanwhile` asks for something that is
  /// answered first: the refresh's answer still owes the 10 diamonds, and pays them.
  void confirmedRefreshAnsweredAfter(const std::function<void()>& sendMeanwhile) {
    setVariables({{"diamond", 100}});
    server.hold("que.refresh");
    refreshTheQuestion();
    sendMeanwhile();
    frames(3);
    server.release("que.refresh");
    EXPECT_THAT(faults(), IsEmpty());
    EXPECT_EQ(client().getMyIntVar("diamond"), 90);
  }

  sandbox::Ledger books{driver, server};
};

TEST_F(Books, APriceThatArrivesSettlesAndOneThatDoesNotIsNamedWithItsCommand) {
  setVariables({{"diamond", 100}});
  refreshTheQuestion();
  EXPECT_THAT(faults(), IsEmpty());
  EXPECT_EQ(client().getMyIntVar("diamond"), 90);

  const std::string free = R"({"!push": {"que.getquestion": {"@": "nextQuestion", "cur": 2, "max": 5}}})";
  server.answerNext("que.refresh", free);
  refreshTheQuestion();
  EXPECT_THAT(faults(),
              ElementsAre("que.refresh: the price of 10 diamonds did not arrive: diamond went from 90 to 90"));

  server.answerNext("que.refresh", R"({"!add": {"diamond": -15}})");
  refreshTheQuestion();
  EXPECT_THAT(faults(),
              ElementsAre("que.refresh: the price of 10 diamonds did not arrive: diamond went from 90 to 75"));
}

TEST_F(Books, ARefusalTakesNothing) {
  setVariables({{"diamond", 5}});
  refreshTheQuestion();
  EXPECT_THAT(faults(), IsEmpty()) << "the world refuses a shortage";
  EXPECT_EQ(client().getMyIntVar("diamond"), 5);
  clearPrompts();

  setVariables({{"diamond", 100}});
  server.answerNext("que.refresh", R"({"ret": 8, "!add": {"diamond": -10}})");
  refreshTheQuestion();
  EXPECT_THAT(faults(), ElementsAre("que.refresh: refused with 8, yet diamond went from 100 to 90 (the price of 10 "
                                    "diamonds)"));
}

TEST_F(Books, AGainThatIsShownMustArrive) {
  setVariables({{"gold", 1000}, {"coupon", 0}});
  press("btn_select1");
  EXPECT_THAT(faults(), IsEmpty());
  EXPECT_EQ(client().getMyIntVar("gold"), 3000);

  server.answerNext("que.answer", R"({"ans": "b", "gold": 2000, "coup": 1, "!add": {"coupon": 1}})");
  press("btn_select1");
  EXPECT_THAT(faults(), ElementsAre("que.answer: the gain of 2000 gold that was shown did not arrive: gold went from "
                                    "3000 to 3000"));
}

TEST_F(Books, TheCornerBarShowsWhatWasPaid) {
  setVariables({{"diamond", 100}});
  auto* bar = Utility::createGoldLayer(nullptr);
  ASSERT_NE(bar, nullptr);
  press("btn_refresh");
  confirm();
  frames(5);
  EXPECT_EQ(textOf("diamonds"), "90");
  // A bar that missed the news.
  bar->setText("diamonds", 100);
  EXPECT_THAT(faults(), ElementsAre("the corner bar's diamonds show 100 where the player holds 90"));
}

// The veteran holds one card that finishes a run at once; the next finish costs its diamonds.
TEST_F(Books, FinishingARunAtOnceTakesTheCardAndThenItsPrice) {
  open(SceneId::Risk);
  const int diamonds = client().getMyIntVar("diamond");
  for (int run = 0; run < 2; ++run) {
    press("btn_risk");
    auto* detail = shown<RiskDetailLayer>();
    ASSERT_TRUE(detail) << run;
    press(detail->node("btn_risk"));
    clearPrompts();
    press("btn_speedup");
    agree();
    EXPECT_THAT(faults(), IsEmpty()) << run;
    clearPrompts();
  }
  EXPECT_EQ(sent("risk.finish"), 2u);
  EXPECT_EQ(client().getMyIntVar("diamond"), diamonds - 60);
  EXPECT_EQ(client().player.tuneCounts.risk3, 0);
}

// A box opened in the bag shows what it held, which must be in the bag afterwards.
TEST_F(Books, AnItemThatIsShownMustBeHeld) {
  press("btn_close");
  open(LayerId::Bag);
  press("bag_5");
  press("btn_use");
  EXPECT_THAT(faults(), IsEmpty());

  server.answerNext("item.use", R"({"start": 11, "end": 11, "list": [], "open": [{"id": 10001, "num": 3}]})");
  press("bag_12");
  press("btn_use");
  agree();
  wait(2);
  EXPECT_THAT(faults(), ElementsAre("item.use: the gain of 3 Whetstone that was shown did not arrive: Whetstone went "
                                    "from 28 to 28"));
}

// A curio that the tomb's check finds floats up as an item, and is counted among the player's curios of its kind.
TEST_F(Books, ACurioThatIsShownIsCountedInItsKind) {
  press("btn_close");
  receive("arch.init");
  open(LayerId::ArchCheck);
  const auto check = [&] {
    const std::size_t before = sent("arch.check");
    press("btn_check");
    waitUntil([&] { return sent("arch.check") > before; });
  };
  check();
  EXPECT_THAT(faults(), IsEmpty());

  server.answerNext("arch.check", R"({"result": 1, "type": 4, "num": 1, "!add": {"curio0": -1, "gold": -5000}})");
  check();
  EXPECT_THAT(faults(), ElementsAre(fmt::format("arch.check: the gain of 1 {} that was shown did not arrive: curio4 "
                                                "went from 3 to 3",
                                                Utility::getItemName(90014))));
}

// The unknown curios that lie behind the tomb's deep passage float up as an item too, and are counted in the
// player's variables, as the check spends them.
TEST_F(Books, TheUnknownCurioThatIsShownIsCountedInItsVariable) {
  press("btn_close");
  receive("arch.init");
  model().arch.curEnterId = 1;
  open(SceneId::ArchRoomList);
  settle();
  // The room walks to its event, and shows it once it stands.
  const auto awaitEvent = [&](std::string_view key) {
    waitUntil(
        [&] { return isShown(fmt::format("layer_event{}", key)) && !shown<ArchRoomLayer>()->isScheduled("run"); });
    settle();
  };
  press("room8");
  awaitEvent("8_2");
  press("btn8_2_enter_deep");
  awaitEvent("8_2");
  press("btn8_2_enter_deep");
  awaitEvent("8_3");
  // Two are shown, and one arrives.
  const int unknown = client().getMyIntVar("curio0");
  server.answerNext("arch.reward2", R"({"!give": ["@archAmuletGiven"], "!add": {"curio0": 1}})");
  press("btn8_3_get_reward");
  waitUntil([&] { return sent("arch.reward2") == 1; });
  EXPECT_THAT(faults(), ElementsAre(fmt::format("arch.reward2: the gain of 2 {} that was shown did not arrive: curio0 "
                                                "went from {} to {}",
                                                Utility::getItemName(90010), unknown, unknown + 1)));
}

// A confirmation sends before the next touch. What is answered after that touch was asked for by something else, and
// does not owe the confirmation's price, as a confirmation that sent nothing leaves the next answer alone.
TEST_F(Books, WhatIsAskedForAfterTheNextTouchOwesNothingToAConfirmation) {
  setVariables({{"diamond", 100}});
  server.hold("que.refresh");
  refreshTheQuestion();
  tap(Point{480, 20});
  QuestionRequests::sendQuestionGet();
  EXPECT_THAT(faults(), IsEmpty());
  server.release("que.refresh");
  EXPECT_THAT(faults(), IsEmpty());
}

// What a screen asks for of itself may be answered between the player's agreeing and the answer to what was
// confirmed: the price is owed by the answer that moves the books, not by the look before it.
TEST_F(Books, ALookAnsweredBeforeTheConfirmedRequestOwesNothingToIt) {
  confirmedRefreshAnsweredAfter([] { QuestionRequests::sendQuestionGet(); });
}

// The heartbeat, which goes out on a clock, is never what a confirmation sent.
TEST_F(Books, TheHeartbeatOwesNothingToAConfirmation) {
  confirmedRefreshAnsweredAfter([] { SessionRequests::sendHandshakeRequest(); });
}

// A banner that comes over an open confirmation lets the finger through to it: what the player agrees to is owed.
TEST_F(Books, AConfirmationUnderALaterBannerIsKept) {
  setVariables({{"diamond", 100}});
  press("btn_refresh");
  Utility::showInfo("A message from the server");
  server.answerNext("que.refresh", R"({"!push": {"que.getquestion": {"@": "nextQuestion", "cur": 2, "max": 5}}})");
  agree();
  EXPECT_THAT(faults(),
              ElementsAre("que.refresh: the price of 10 diamonds did not arrive: diamond went from 100 to 100"));
}

// Which confirmations name a price, in what, and by which of their marks.
TEST_F(Books, ReadThePriceThatTheWordsOfAConfirmationShow) {
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, int>> entries;
  };
  for (const auto& [text, entries] : std::vector<Case>{
           {word("confirmWord.plist", "buybag", 250), {{"diamond", -250}}},
           {word("confirmWord.plist", "remove_gem", 1000), {{"gold", -1000}}},
           {word("confirmWord.plist", "buy_energy", 20, 60), {{"diamond", -20}, {"hp", 60}}},
           {word("confirmWord.plist", "risk_3", 800, 50, 10), {{"diamond", -800}, {"repu", 50}}},
           {word("confirmWord.plist", "exchange_3", 3000, "Brawler"), {{"repubuy", 3000}}},
           {word("confirmWord.plist", "coatevo_activate", "1000 Gold and 10 Spirit Stones "),
            {{"gold", -1000}, {"spirit", -10}}},
           {word("confirmWord.plist", "exchange_1", 10, "Deft Ghost"), {{"soul fragments", -10}}},
           {word("confirmWord.plist", "pet_evolve", 1000, "Ember Lynx"), {{"pet energy", -1000}}},
           {word("confirmWord.plist", "league_quit"), {}},
           {word("confirmWord.plist", "quick_reinforce", 12), {}},
           // Paid in curios, which it names by their item; and with an item of the bag.
           {word("confirmWord.plist", "confirm_exchange", 3, Utility::getItemName(90012), "Glyph of Might"),
            {{"curio2", -3}}},
           {word("confirmWord.plist", "equipment_slot", "Rare Chisel"), {{"Rare Chisel", -1}}},
       }) {
    std::vector<std::pair<std::string, int>> read;
    for (const auto& entry : sandbox::Ledger::entriesOfConfirmation(text))
      read.emplace_back(entry.item.empty() ? entry.variable : entry.item, entry.amount);
    EXPECT_EQ(read, entries) << text;
  }
  EXPECT_EQ(sandbox::Ledger::goodOfConfirmation(word("confirmWord.plist", "confirm_exchange", 6, "Clay", "Amulet")),
            "Amulet");
  EXPECT_EQ(sandbox::Ledger::goodOfConfirmation(word("confirmWord.plist", "equipment_slot", "Rare Chisel")),
            std::nullopt);
}

}  // namespace
