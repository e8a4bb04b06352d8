/*
 * Plays the soul altar, where masters are paid to find souls that collect in a row of sixteen
 * cells. Single finds, the one-key run and the repeat run with its merges are started from buttons
 * and followed through the requests they send. Replies are held, refused or replaced to catch a
 * run between two steps. The checks after a run come down to two questions: did it stop sending,
 * and do the buttons answer again.
 */
#include <fmt/format.h>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/soul/soul.h"
#include "screens/growth/soul/soul_create_layer.h"
#include "screens/growth/soul/soul_refine_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"

namespace {

using sfs::Object;

// Writes a getstorage reply with a row of the given length. The doubled braces are literal ones
// for fmt, and the price list fills the earlier placeholder, hence the swapped arguments. The
// fields that begin with a dollar sign are worked out for each soul: i = 1 gives type 4 at
// position 2001.
std::string storage(int souls, std::string_view price = "[2000, 4000, 8000, 16000, 32000]") {
  return fmt::format(
      R"({{"info": {{"step": 0, "summon": 0}}, "params": {{"summon": 100, "price": {}}},
           "list": {{"#": {}, "each": {{"type": "$3 + i % 2", "lv": 1, "attr": 1, "pos": "$2000 + i"}}}}}})",
      price, souls);
}

// The veteran's row holds four souls at 2000 to 2003; the first master is the one reached.
class SoulAltar : public ByHand {
 protected:
  // The explore buff is set before the opening, so the screen is built with it.
  void openAltar() {
    model().systemBuff.explore = true;
    open(LayerId::SoulCreate);
  }
  // Needs the altar to be on show; the result of shown is dereferenced unchecked, and so it is in
  // everything built on this.
  SoulCreateLayer& altar() { return *shown<SoulCreateLayer>(); }
  /// The cell shown k-th, or null.
  Node* cell(int k) {
    // Cells are found by their touch areas, tagged from 100 on, so k is the place in the row and
    // not the position known to the server.
    const TouchRect* area = altar().getTouch(100 + k);
    return area ? area->node() : nullptr;
  }
  // Counts up to the first missing tag, which is right as long as the row closes its gaps when a
  // soul leaves.
  int cellCount() {
    int count = 0;
    while (cell(count)) ++count;
    return count;
  }
  bool isEnabled(std::string_view button) { return altar().getTouch(nodeNamed(button))->getIsEnabled(); }
  /// Nothing of a run is left over: the buttons answer again.
  void expectIdle() {
    EXPECT_EQ(textOf("lab_btn4"), word("btnWord.plist", "btn_soul_4"));
    EXPECT_TRUE(isEnabled("btn_0"));
    // Compares with the count before the press, so earlier picks do no harm. The row must hold a
    // soul but not be full, or btn_1 or btn_0 would be disabled for that reason alone. The press
    // does send a pick of the whole row.
    const std::size_t picks = sent("exp.pickall");
    press("btn_1");
    EXPECT_EQ(sent("exp.pickall"), picks + 1);
  }
  // The first button opens the settings and the second starts the run with whatever is chosen
  // there.
  void startRepeat() {
    press("btn_3");
    press("btn_confirm");
  }
};

// The altar, the clouds, the purse and the souls' flames and plates were read by its loader, for the scene of home
// with the altar over it as for the pop-up.
TEST_F(SoulAltar, TheLoaderReadsAheadTheAltarAndEverySoulsFlame) {
  openAltar();
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::SoulCreate, {&altar()});
  EXPECT_THAT(pictures.shown, testing::Contains("images/soul/name-di.png"));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

TEST_F(SoulAltar, OnlyTheMasterReachedExploresAndTheRowClosesUpWhenASoulLeaves) {
  openAltar();
  EXPECT_EQ(cellCount(), 4);
  // The labels count from 0, so lab2 carries the third price.
  EXPECT_EQ(textOf("lab2"), "8000");
  EXPECT_FALSE(isEnabled("npc1"));
  press("npc1");
  EXPECT_EQ(sent("exp.doonce"), 0u);

  press("npc0");
  EXPECT_EQ(sent("exp.doonce"), 1u);
  ASSERT_EQ(cellCount(), 5);
  EXPECT_TRUE(isEnabled("npc1")) << "the exploring moved on";

  // The place and the node are noted before the pick, to tell afterwards whether the fourth soul's
  // own node moved up or was made anew.
  const Point third = cell(2)->position();
  const Node* fourth = cell(3);
  press(cell(2));
  EXPECT_EQ(lastRequest("exp.pick"), (Object{{"pos", 2002}}));
  EXPECT_EQ(cellCount(), 4);
  EXPECT_EQ(cell(2), fourth);
  EXPECT_EQ(cell(2)->position(), third) << "the fourth soul took the third's place";
  // The same cell index now sends 2003: moving up in the row changes the soul's place on screen,
  // not its position on the server.
  press(cell(2));
  EXPECT_EQ(lastRequest("exp.pick"), (Object{{"pos", 2003}})) << "it keeps its own place on the server";
}

TEST_F(SoulAltar, AShortPriceListReadsNothingForTheMissingMasters) {
  openAltar();
  // Two prices for five masters: lab1 still gets 4000, and lab4 falls back to 0. The row is empty
  // as well, which disables both btn_1 and btn_2.
  receive("exp.getstorage", storage(0, "[2000, 4000]"));
  EXPECT_EQ(textOf("lab1"), "4000");
  EXPECT_EQ(textOf("lab4"), "0");
  EXPECT_FALSE(isEnabled("btn_1"));
  EXPECT_FALSE(isEnabled("btn_2"));
}

TEST_F(SoulAltar, OneKeyExploresUntilTheRowIsFullAndNothingElseAnswersMeanwhile) {
  openAltar();
  // Holding the first answer keeps the run in its opening step while the other buttons are tried.
  server.hold("exp.doall");
  tap("btn_0");
  frames(2);
  EXPECT_FALSE(isEnabled("btn_0"));
  for (const char* other : {"btn_1", "btn_2", "btn_enter0", "npc0"}) tap(other);
  tap(cell(0));
  server.release("exp.doall");
  // The row starts with four souls and has room for sixteen, so twelve finds fill it; the
  // thirteenth request is the one refused.
  ASSERT_TRUE(waitUntil([this] { return cellCount() == SoulCreateLayer::rowSize && !isWaiting(); }, 10));
  wait(0.5);
  settle();
  EXPECT_EQ(sent("exp.doall"), 13u) << "twelve finds and the refusal of a full row";
  for (const char* other : {"exp.pickall", "exp.sellall", "exp.doonce", "exp.pick"})
    EXPECT_EQ(sent(other), 0u) << other;
  EXPECT_FALSE(isEnabled("btn_0"));
  EXPECT_TRUE(isEnabled("btn_1"));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "info_3"));
}

// Each request of a run may be refused, by the row's own code or by a prompt of the server's, which names no request.
TEST_F(SoulAltar, ARunRefusedAtAnyStepEndsWithEveryButtonUsable) {
  struct Step {
    std::string_view command;
    int code;
    int rowFirst;
  };
  // The row's length steers which request comes first: with 4 souls a repeat run explores, with 16
  // it begins by merging, so repeatcraft can be refused at once.
  for (const Step step : {Step{"exp.doall", 9, 4}, Step{"exp.doall", 14, 4}, Step{"exp.repeat", 9, 4},
                          Step{"exp.repeat", 14, 4}, Step{"exp.repeatcraft", 9, 16}, Step{"exp.repeatcraft", 14, 16}}) {
    SCOPED_TRACE(fmt::format("{} {}", step.command, step.code));
    server.forgetReceived();
    openAltar();
    receive("exp.getstorage", storage(step.rowFirst));
    server.answerNext(step.command, Object{{"ret", step.code}});
    step.command == "exp.doall" ? press("btn_0") : startRepeat();
    wait(0.5);
    settle();
    // Exactly one request shows that a refused step is not tried again.
    EXPECT_EQ(sent(std::string(step.command)), 1u);
    clearPrompts();
    // A full row would keep btn_0 disabled even after a clean end, so it is cut back to four
    // before the buttons are checked.
    if (step.rowFirst == SoulCreateLayer::rowSize) receive("exp.getstorage", storage(4));
    expectIdle();
    // Closed here so that each round starts from a freshly opened altar, with no run state carried
    // over.
    tap("SoulCreateLayer/btn_close");
    settle();
  }
}

TEST_F(SoulAltar, ARepeatRunExploresAndMergesInTurnsUntilStopped) {
  openAltar();
  startRepeat();
  EXPECT_EQ(textOf("lab_btn4"), word("btnWord.plist", "btn_stop"));
  ASSERT_TRUE(waitUntil([this] { return sent("exp.repeatcraft") == 1; }, 5));
  EXPECT_EQ(cellCount(), 10) << "six found beside the four";
  // Waits until no request is out, as the overlay shown meanwhile would keep the press off the
  // stop button.
  ASSERT_TRUE(waitUntil([this] { return sent("exp.repeat") == 2 && !isWaiting(); }, 5)) << "the merge left room";
  press("btn_3");
  settle();
  // Leaves time for a merge that the stopped run might still send, which the count below would
  // reveal.
  wait(1);
  settle();
  EXPECT_EQ(sent("exp.repeatcraft"), 1u);
  expectIdle();
}

TEST_F(SoulAltar, TheSettingsChooseHowTheRunMerges) {
  struct Choice {
    std::vector<std::string_view> taps;
    int mode;
  };
  // The two options are linked. Choosing btn_4 gives 2, and tapping it again falls back to 1, not
  // 0; btn_3 after btn_4 clears both. The pair btn_1 and btn_2 ends on 0.
  for (const Choice& choice : {Choice{{}, 0}, Choice{{"btn_3"}, 1}, Choice{{"btn_4"}, 2}, Choice{{"btn_4", "btn_4"}, 1},
                               Choice{{"btn_4", "btn_3"}, 0}, Choice{{"btn_1", "btn_2"}, 0}}) {
    SCOPED_TRACE(choice.mode);
    openAltar();
    receive("exp.getstorage", storage(SoulCreateLayer::rowSize));
    press("btn_3");
    for (const std::string_view option : choice.taps) press(std::string(option));
    server.hold("exp.repeatcraft");
    press("btn_confirm");
    EXPECT_EQ(sent("exp.repeat"), 0u) << "a full row begins with the merge";
    EXPECT_EQ(lastRequest("exp.repeatcraft"), (Object{{"craft", choice.mode}}));
    // The waiting overlay keeps a finger off the close button while the merge is out, so the altar is closed
    // directly, as a change of scene would take it.
    altar().handleClose();
    // The answer reaches the client after its altar has closed, which must do no harm.
    server.release("exp.repeatcraft");
    settle();
    // Clears the log, or requests of this round would count in the next one's check that no
    // exp.repeat was sent.
    server.forgetReceived();
  }
}

TEST_F(SoulAltar, TheAltarAndTheBagTakeEachOthersPlaceOverTheScreenThatOpenedThem) {
  model().systemBuff.explore = true;
  Layer* opener = show(make<Layer>());
  openOver(*opener, LayerId::SoulCreate);
  EXPECT_FALSE(opener->visible());
  // From here the altar and the bag replace each other, and the opener must stay hidden through
  // both changes. Closing the last of them is what shows it again.
  press("btn_enter0");
  ASSERT_TRUE(shown<SoulRefineLayer>());
  EXPECT_FALSE(shown<SoulCreateLayer>());
  EXPECT_FALSE(opener->visible()) << "the bag covers it in the altar's place";
  press("btn_enter1");
  ASSERT_TRUE(shown<SoulCreateLayer>());
  EXPECT_FALSE(shown<SoulRefineLayer>());
  EXPECT_FALSE(opener->visible());
  tap("SoulCreateLayer/btn_close");
  EXPECT_TRUE(opener->visible());
}

}  // namespace
