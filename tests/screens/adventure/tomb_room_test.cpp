/*
 * Plays single tomb rooms from the press on the list to the reward, fight, guess or passage
 * inside. A key such as "2_3" names the kind of event and its step; enter opens a room and waits
 * for its first key, and later presses move the same room on to further keys, awaited with
 * awaitEvent. Requests are counted per room in the practice server's log, and client().arch tells
 * which room is current. A test that visits several rooms from the list must close one before it
 * enters the next.
 */
#include <fmt/format.h>

#include "battle/battle_layer.h"
#include "core/item_names.h"
#include "core/sprite_looks.h"
#include "screens/adventure/tomb/arch_room_layer.h"
#include "screens/adventure/tomb/arch_room_list_layer.h"
#include "tests/screens/adventure/tomb_fixture.h"
#include "tests/support/game/main_thread_reads.h"
#include "ui/router/preload_list.h"
#include "widgets/rewards.h"

namespace {

using testing::Optional;
using testing::Pair;

// The practice rooms hold the eight kinds of event in order from room 1, and again from room 9.
class TombRoom : public TombTest {
 protected:
  TombRoom() { openRoomList(); }

  /// Opens the room from the list, and waits for the part of its event.
  void enter(int room, std::string_view key) {
    // The press goes to the list, so no room may be open over it.
    press(fmt::format("room{}", room));
    awaitEvent(key);
  }
  void awaitEvent(std::string_view key) {
    const std::string layer = fmt::format("layer_event{}", key);
    // Both conditions are needed: the layer of the event must show and the scheduled run must have
    // ended before its buttons are pressed.
    waitUntil([&] { return isShown(layer) && !running(); });
    settle();
  }
  // Without an open room this is false, so a closed room counts as not running.
  static bool running() { return shown<ArchRoomLayer>() && shown<ArchRoomLayer>()->isScheduled("run"); }
  static int contentCount() { return static_cast<int>(nodeNamed("icon_container")->childCount()); }
  int sentFor(std::string_view command, int room) {
    int count = 0;
    // A request without "no" counts as room 0 and so never adds to a real room.
    for (const sfs::Object& request : server.received(command)) count += request.getOr("no", 0) == room ? 1 : 0;
    return count;
  }
};

TEST_F(TombRoom, AChestIsTakenAndTheRunGoesOnToTheNextRoom) {
  enter(1, "1_1");
  EXPECT_EQ(sentFor("arch.enter", 1), 1);
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info1", 12000, Utility::getItemName(90002)));
  EXPECT_EQ(contentCount(), 1);
  EXPECT_FALSE(isShown("btn1_1_continue"));
  EXPECT_TRUE(isShown("icon_container"));

  press("btn1_1_get_reward");
  waitUntil([&] { return sentFor("arch.reward2", 1) == 1; });
  // The request goes out before the buttons change over, so time must pass before they are read.
  wait(1.2);
  EXPECT_TRUE(isShown("btn1_1_continue"));
  EXPECT_FALSE(isShown("btn1_1_get_reward"));
  EXPECT_TRUE(isShown("icon_cost_enegy"));
  EXPECT_EQ(textOf("lab_cost_enegy"), "x2");

  // Continuing leads from room 1 straight into room 2, without a press on the list.
  press("btn1_1_continue");
  awaitEvent("2_1");
  EXPECT_EQ(client().arch.curRoomId, 2);
  EXPECT_EQ(sentFor("arch.enter", 2), 1);
}

// Rooms 3 to 6 hold the kinds of the same numbers, so the room number alone gives the key: room 4
// is "4_1" and its button "btn4_1_get_reward".
TEST_F(TombRoom, EveryRoomThatHoldsAThingOffersItToTake) {
  struct Case {
    int room;
    std::string text;
  };
  const std::vector<Case> cases{
      {3, archWord("event_reward_info3", Utility::getItemName(10031))},
      {4, archWord("event_reward_info4", 6)},
      {5, archWord("event_reward_info5", Utility::getItemName(50003))},
      {6, archWord("event_reward_info6", 10)},
  };
  for (const Case& each : cases) {
    const std::string key = fmt::format("{}_1", each.room);
    enter(each.room, key);
    EXPECT_EQ(textOf("lab_info"), each.text) << each.room;
    EXPECT_EQ(contentCount(), 1) << each.room;
    press(fmt::format("btn{}_get_reward", key));
    waitUntil([&] { return sentFor("arch.reward2", each.room) == 1; });
    wait(1.5);
    press("btn_close");
    // An assertion that stops the test, since the next round presses a room on the list and needs
    // this one gone.
    ASSERT_EQ(shown<ArchRoomLayer>(), nullptr) << each.room;
  }
}

TEST_F(TombRoom, AnEmptyChestSaysSoAndShowsNothing) {
  receive("arch.list", R"({"num": 0, "endnum": 2, "list": [{"no": 9, "type": 1, "status": 0}]})");
  enter(9, "1_1");
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info1", 0, ""));
}

// Room 1 is entered first so that a chest is on show; the second answer, of type 9, must then
// clear its content, its text and its layer and not leave the old ones standing.
TEST_F(TombRoom, ARoomOfAKindThatIsNotKnownShowsNothing) {
  enter(1, "1_1");
  receive("arch.enter", R"({"type": 9, "num": 1, "num2": 0, "gold": 0, "repu": 0, "reward": []})");
  frames(2);
  EXPECT_EQ(contentCount(), 0);
  EXPECT_EQ(textOf("lab_info"), "");
  for (const char* layer : {"layer_event1_1", "layer_event8_1", "layer_event2_1"}) EXPECT_FALSE(isShown(layer));
}

TEST_F(TombRoom, AnExploredRoomIsEnteredAtOnceWithItsContentInPlace) {
  receive("arch.list", R"({"num": 0, "endnum": 2, "list": [{"no": 3, "type": 3, "status": 0}]})");
  // A plain tap replaces enter here, because enter waits for the run to end and would hide whether
  // there was one. running() is read as soon as the request is out.
  tap("room3");
  waitUntil([&] { return sentFor("arch.enter", 3) == 1; });
  EXPECT_FALSE(running());
  awaitEvent("3_1");
  EXPECT_NEAR(nodeNamed("icon_container")->x(), nodeNamed("icon_room")->x() + 100, 0.5f);
}

// The room passes through three steps: "2_1" before the first fight, "2_2" after the loss with a
// price of 5, and "2_3" after the win, where the reward can be taken. Only the two fights leave
// the room, and it is current again after each.
TEST_F(TombRoom, ALostFightReturnsToTheSameRoomWhichOffersItAgainForEnergy) {
  enter(2, "2_1");
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info2_1"));
  EXPECT_EQ(sentFor("arch.monsterlist", 2), 1);
  EXPECT_FALSE(isShown("icon_cost_enegy2"));

  press("btn2_1_start_fight");
  // The button is grey from the press on, while the answer to arch.fight is awaited.
  EXPECT_TRUE(Utility::isSpriteGray(nodeNamed("btn2_1_start_fight")));
  ASSERT_TRUE(fightThrough());
  awaitEvent("2_2");
  EXPECT_EQ(sentFor("arch.fight", 2), 1);
  EXPECT_EQ(client().arch.curRoomId, 2);
  // The room noted for the return is used up once it has been entered again.
  EXPECT_EQ(client().arch.nextEnterRoomId, 0);
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info2_2", 2));
  EXPECT_TRUE(isShown("icon_cost_enegy2"));
  EXPECT_EQ(textOf("lab_cost_enegy2"), "x5");

  press("btn2_2_start_fight");
  ASSERT_TRUE(fightThrough());
  awaitEvent("2_3");
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info2_3", Utility::getItemName(50003)));
  press("btn2_3_get_reward");
  waitUntil([&] { return sentFor("arch.reward2", 2) == 1; });
}

TEST_F(TombRoom, ARefusedFightGivesTheButtonsBack) {
  enter(2, "2_1");
  // The refusal holds for one request. The second press is answered as usual and opens the battle,
  // so the count of two includes the refused request.
  server.answerNext("arch.fight", R"({"ret": 5})");
  press("btn2_1_start_fight");
  waitUntil([&] { return !shownWarning().empty(); });
  EXPECT_EQ(shownWarning(), "arch.fight:5");
  clearPrompts();
  EXPECT_FALSE(Utility::isSpriteGray(nodeNamed("btn2_1_start_fight")));
  EXPECT_EQ(client().arch.nextEnterRoomId, 0);
  press("btn2_1_start_fight");
  waitFor<BattleLayer>();
  EXPECT_EQ(sentFor("arch.fight", 2), 2);
}

TEST_F(TombRoom, AWonGuessOffersThePrizeAndALostOneGoesOn) {
  // Room 15 is the seventh of the second round of eight, so it holds a guess like room 7. Its text
  // carries 0, where that of room 7 carries 3.
  enter(15, "7_1");
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info7", 0));
  press("btn_hand1");
  // The number of the hand is sent as "use": btn_hand1 sends 1. In these practice rooms hand 1
  // wins and hand 3 loses, which leads to "7_3" and "7_2".
  EXPECT_EQ(lastRequest("arch.guess"), (sfs::Object{{"no", 15}, {"use", 1}}));
  awaitEvent("7_3");
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info7_3", 30));
  // The head bar has pictures of the same names.
  EXPECT_TRUE(shown<ArchRoomLayer>()->find("icon_gold")->visible());
  EXPECT_FALSE(shown<ArchRoomLayer>()->find("icon_dia")->visible());
  EXPECT_EQ(textOf("lab_money"), "15000");
  // The room had nothing else, so the prize is its first reward.
  EXPECT_EQ(textOf("lab_item_name"), Utility::getItemName(40002));
  EXPECT_EQ(textOf("lab_buy_num"), "x1");

  press("btn_buy");
  EXPECT_EQ(sentFor("arch.exchange", 15), 1);
  EXPECT_EQ(shownBanner(), archWord("buy_success_by_gold", 15000, Utility::getItemName(40002)));
  // A prize is sold once; its button turns grey after the purchase.
  EXPECT_TRUE(Utility::isSpriteGray(nodeNamed("btn_buy")));

  press("btn_close");
  enter(7, "7_1");
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info7", 3));
  press("btn_hand3");
  awaitEvent("7_2");
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info7_1", 5));
}

// The hands, the shapes that they show and the prize that the answer names: read ahead by the room's loader, or by a
// decoder thread before they show, none on the main thread after the tap.
TEST_F(TombRoom, AGuessReadsNoPictureOnTheMainThread) {
  // The gains that float up over any screen, which the start screen reads.
  whenPicturesRead(Utility::gainPictures(), [] {});
  enter(15, "7_1");
  // Counting starts only after the room has opened, so what its loader reads is left out and just
  // the guess is measured.
  const MainThreadReads reads;
  press("btn_hand1");
  awaitEvent("7_3");
  // The extra second lets a late read still be counted.
  wait(1);
  EXPECT_EQ(reads.count(), 0u) << reads.names();
  // Without this check, a prize that never appeared would also pass with no reads.
  EXPECT_TRUE(nodeNamed("buy_container")->childCount() > 0) << "the prize is not shown";
}

TEST_F(TombRoom, AWonPrizeAfterTheRoomsOwnRewardShowsThatReward) {
  // Unlike room 15, this room had a reward before the guess, so the labels show 90008 and "x3"
  // where room 15 showed 40002 and "x1".
  enter(7, "7_1");
  press("btn_hand1");
  awaitEvent("7_3");
  EXPECT_EQ(textOf("lab_item_name"), Utility::getItemName(90008));
  EXPECT_EQ(textOf("lab_buy_num"), "x3");
}

TEST_F(TombRoom, TheHandsOfAGuessFollowTheResult) {
  // The first of the pair is the first argument less one. The second depends on the result: 2
  // gives the same hand twice, as (1, 2) gives 0 and 0, while 1 and 3 give the other two hands, as
  // 3 is met by 0 or by 1. A first argument of 4 is no hand and gives no pair.
  EXPECT_THAT(ArchRoomLayer::guessImages(3, 1), Optional(Pair(2, 0)));
  EXPECT_THAT(ArchRoomLayer::guessImages(3, 3), Optional(Pair(2, 1)));
  EXPECT_THAT(ArchRoomLayer::guessImages(1, 2), Optional(Pair(0, 0)));
  EXPECT_EQ(ArchRoomLayer::guessImages(4, 1), std::nullopt);
  // The wall changes between rooms 5 and 6 and has changed again by room 11.
  EXPECT_EQ(ArchRoomLayer::wallOf(5), "tomb/qiang-2.png");
  EXPECT_EQ(ArchRoomLayer::wallOf(6), "tomb/qiang-3.png");
  EXPECT_EQ(ArchRoomLayer::wallOf(11), "tomb/qiang-4.png");
}

// The way down shows "8_2" twice, with 800 and then 1600 gold, before "8_3" offers the reward.
// archRoomGold is back at 0 each time the event shows, so the same gold cannot be given again.
TEST_F(TombRoom, ADeepPassageGivesItsGoldOnceAndLeadsOnToItsReward) {
  enter(8, "8_2");
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info8_2", 800));
  EXPECT_EQ(client().arch.archRoomGold, 0);
  EXPECT_EQ(contentCount(), 3);

  press("btn8_2_enter_deep");
  awaitEvent("8_2");
  EXPECT_EQ(sentFor("arch.goto", 8), 1);
  EXPECT_EQ(textOf("lab_info"), archWord("event_reward_info8_2", 1600));
  EXPECT_EQ(client().arch.archRoomGold, 0);

  press("btn8_2_enter_deep");
  awaitEvent("8_3");
  EXPECT_EQ(textOf("lab_info"),
            archWord("event_reward_info8_3", Utility::getItemName(50003) + "," + Utility::getItemName(90010)));
  EXPECT_EQ(contentCount(), 2);
}

TEST_F(TombRoom, ClosingHandsTheListBackWhichAsksForTheRoomsAgain) {
  // Kept from before the room opens, as the list is hidden while the room shows.
  ArchRoomListLayer* list = shown<ArchRoomListLayer>();
  enter(4, "4_1");
  // Counted after the room has opened, so that only requests caused by closing it can raise the
  // number.
  const std::size_t lists = server.received("arch.list").size();
  press("btn_close");
  EXPECT_TRUE(list->visible());
  EXPECT_EQ(shown<ArchRoomLayer>(), nullptr);
  EXPECT_GT(server.received("arch.list").size(), lists);
}

}  // namespace
