/*
 * Checks the arithmetic of training rewards directly, then plays the room, seat and shield screens
 * against the practice server. In the screen tests the rooms are opened first, a room or a private
 * kind is chosen, and the buttons are pressed through the seat that holds them. Answers and pushes
 * from the server then redraw the seats, so tests fetch the list again after such a change.
 */
#include <string>
#include <vector>

#include "client/client.h"
#include "client/session/session.h"
#include "client/training/training.h"
#include "core/config/config_store.h"
#include "core/constants/config_sections.h"
#include "platform/engine/drawable/label.h"
#include "screens/growth/training/train_protect_layer.h"
#include "screens/growth/training/train_rates.h"
#include "screens/growth/training/train_room_layer.h"
#include "screens/growth/training/train_seat_layer.h"
#include "tests/support/game/by_hand.h"

namespace {

using sfs::Object;

TEST(TrainRates, BandsOfTenLevelsMultiplyWholeMinutesAndNeverGoBelowNothing) {
  TrainRates rates{.bands = {100, 200, 300}, .vip = 150, .special = 50, .max = 3600};
  struct Case {
    TrainType kind;
    int level, expected;
  };
  // Level 10 is still in the first band and 11 starts the second. Level 25 as Vip takes 300 at 150
  // percent, 450; level 30 as Special takes 300 at 50 percent, 150. Level 95 falls in the tenth
  // band, which is unset, and 101 lies past the last one; both give 0.
  for (const Case& each : {Case{TrainType::Normal, 0, 100},
                           {TrainType::Normal, 10, 100},
                           {TrainType::Normal, 11, 200},
                           {TrainType::Vip, 25, 450},
                           {TrainType::Special, 30, 150},
                           {TrainType::Normal, 95, 0},
                           {TrainType::Normal, 101, 0},
                           {TrainType::None, 5, 0}}) {
    EXPECT_EQ(rates.getLevelExpReward(each.kind, each.level), each.expected) << each.level;
  }
  // The third argument is the time left, so 125 seconds have passed: the odd 5 are dropped and 2
  // minutes at 100 make 200. The last argument doubles that. With no time left, 60 minutes make
  // 6000.
  EXPECT_EQ(rates.getExpReward(TrainType::Normal, 5, 3600 - 125, false), 200);  // two whole minutes
  EXPECT_EQ(rates.getExpReward(TrainType::Normal, 5, 3600 - 125, true), 400);
  EXPECT_EQ(rates.getExpReward(TrainType::Normal, 5, 0, false), 6000);
  EXPECT_EQ(rates.getExpReward(TrainType::Normal, 5, 8 * 3600, false), 0);  // more time than a whole training
}

TEST(TrainRates, TakeTheFirstTenBandsOfThePriceFile) {
  std::vector<int> eleven(11, 7);
  eleven[9] = 9;
  eleven[10] = 99;
  DataBase::saveArrayValueInPriceFile("exp", eleven, section::train);
  // The tenth value is 9 and the eleventh 99, so a last band of 9 shows that the extra value was
  // dropped.
  EXPECT_EQ(TrainRates::read().bands.back(), 9);
  DataBase::saveArrayValueInPriceFile("exp", {5, 6}, section::train);
  // A list shorter than ten leaves the remaining bands at 0, and nothing of the longer list stored
  // before shows through.
  EXPECT_EQ(TrainRates::read().bands[2], 0);
}

class Training : public ByHand {
 protected:
  void openRooms() {
    open(LayerId::TrainRoom);
    settle();
  }
  // Gives the first label on view that starts with the text. If there is none, it records a
  // failure and returns null, so the test's report names the missing text.
  static Label* labelStarting(std::string_view text) {
    for (Label* label : sandbox::allShown<Label>()) {
      if (label->text().starts_with(text)) return label;
    }
    ADD_FAILURE() << "no label " << text;
    return nullptr;
  }
  /// The seats on view, in their order.
  static std::vector<TrainSeatLayer*> seats() { return sandbox::allShown<TrainSeatLayer>(); }
  // Seats share the names of their buttons, so a button is looked up inside its own seat and not
  // on the whole screen.
  static Node* buttonOf(TrainSeatLayer* seat, std::string_view name) { return seat ? seat->find(name) : nullptr; }
};

TEST_F(Training, ARoomShowsItsSeatsAndASeatIsTakenOrFoughtFor) {
  openRooms();
  EXPECT_TRUE(isShown("layer_room"));
  press(labelStarting("Room 1"));
  EXPECT_EQ(lastRequest("tra.seat"), (Object{{"rid", 1}}));
  EXPECT_TRUE(isShown("layer_seat"));
  EXPECT_THAT(texts(), testing::IsSupersetOf({"Brynja", "Corvin"}));
  // Brynja's seat is shielded; Corvin's is not, and a fight for it goes to the battle.
  ASSERT_EQ(seats().size(), 4u);
  press(buttonOf(seats()[0], "btn1"));
  EXPECT_EQ(sent("tra.fight"), 0u);
  press(buttonOf(seats()[1], "btn1"));
  EXPECT_EQ(lastRequest("tra.fight"), (Object{{"sid", 1}, {"rid", 1}}));
  clearPrompts();
}

TEST_F(Training, ASeatGivenMoreTimeThanAWholeTrainingHasGatheredNothing) {
  openRooms();
  press("btn_normal");
  ASSERT_EQ(seats().size(), 1u);
  // Ten hours left is more than a whole training, so the time passed would come out negative; the
  // experience must read 0 while the clock shows the full ten hours.
  server.answerNext("tra.normal",
                    R"({"info": {"type": 1, "rid": -1, "sid": 0, "lv": 30, "ltime": "$10h", "pltime": 0}})");
  press(buttonOf(seats()[0], "btn1"));
  EXPECT_EQ(lastRequest("tra.normal"), (Object{{"type", 1}}));
  ASSERT_EQ(seats().size(), 1u);
  EXPECT_EQ(textOf("lab_exp"), "0");
  EXPECT_EQ(textOf("lab_time"), "10:00:00");
  EXPECT_FALSE(isShown("btn0"));  // a private seat is never shielded
  // The button that started the training stops it once the seat is occupied.
  press(buttonOf(seats()[0], "btn1"));
  EXPECT_EQ(sent("tra.stop"), 1u);
}

TEST_F(Training, TheOwnSeatInARoomIsShieldedWithAnItemThatIsHeld) {
  openRooms();
  press(labelStarting("Room 1"));
  press(buttonOf(seats()[2], "btn1"));
  EXPECT_EQ(lastRequest("tra.special"), (Object{{"sid", 2}, {"rid", 1}}));
  TrainSeatLayer* own = seats()[2];
  ASSERT_TRUE(buttonOf(own, "btn0")->visibleInTree());
  press(buttonOf(own, "btn0"));
  ASSERT_NE(shown<TrainProtectLayer>(), nullptr);
  // Queued between closing the shield screen and opening it again, so the second opening learns
  // that the first item is missing and one of the second is held.
  server.answerNext("tra.gettunenum", R"({"num1": 0, "num2": 1})");
  press("btn_close");
  press(buttonOf(seats()[2], "btn0"));
  press("btn_choose0");
  // An item that is not held sends nothing and leaves the choice open; the held one is sent as
  // type 2, one more than its button's number, and closes the screen.
  EXPECT_EQ(sent("tra.protect"), 0u);
  EXPECT_NE(shown<TrainProtectLayer>(), nullptr);
  press("btn_choose1");
  EXPECT_EQ(lastRequest("tra.protect"), (Object{{"type", 2}}));
  EXPECT_EQ(shown<TrainProtectLayer>(), nullptr);
}

TEST_F(Training, WithoutFightsLeftASeatIsNotFoughtFor) {
  // No fights are left from the start. The same unshielded seat that can otherwise be fought for
  // now brings only a banner, and no request goes out.
  server.answerNext("tra.room", R"({"tlevel": 7, "gtimes": 0, "list": [{"rid": 1, "cur": 2, "cap": 4}]})");
  openRooms();
  press(labelStarting("Room 1"));
  press(buttonOf(seats()[1], "btn1"));
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "train_fight"));
  EXPECT_EQ(sent("tra.fight"), 0u);
}

TEST_F(Training, TheEndOfATrainingRedrawsOnlyTheRoomThatItNames) {
  openRooms();
  press(labelStarting("Room 1"));
  // Room 1 is on view, so news of room 2 must leave its four seats alone.
  server.push("rec.trainfinish", R"({"rid": 2, "list": [{"sid": 0, "uid": 0}]})");
  settle();
  EXPECT_EQ(seats().size(), 4u);
  server.push("rec.trainfinish", R"({"rid": 1, "list": [{"sid": 0, "uid": 0}]})");
  settle();
  EXPECT_EQ(seats().size(), 1u);
  // A push with neither a room nor a list must not clear or redraw the seats.
  server.push("rec.trainfinish", R"({})");
  settle();
  EXPECT_EQ(seats().size(), 1u);
}

TEST_F(Training, TheVipSeatIsOfferedFromTheThirdVipLevelWhilePurchasesAreShown) {
  struct Case {
    int vip;
    bool charge, shown;
  };
  // Only the middle case meets both conditions; the other two each miss exactly one of them.
  for (const Case& each : {Case{2, true, false}, {3, true, true}, {3, false, false}}) {
    setVariables({{"vip", each.vip}});
    // Set before the rooms open, since the button is checked right after the opening.
    model().session.chargeEnabled = each.charge;
    openRooms();
    EXPECT_EQ(isShown("btn_vip"), each.shown) << each.vip << each.charge;
    press("btn_close");
  }
}

}  // namespace
