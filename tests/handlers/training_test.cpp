/*
 * Checks the training rooms and seats as replies of the tra module and the rec.trainfinish push
 * change them. The constructor puts a room with two seats on show, the second taken by the player,
 * and the tests build on that. What a reply does to the seats depends on whether its rid is that
 * of the room on show.
 */
#include "client/training/training.h"

#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::Field;

class TrainingReplies : public SignedIn {
 protected:
  TrainingReplies() {
    // Has to come before the reply: seats are kept only when their rid equals this index.
    training.trainRoomIndex = 5;
    receive(
        "tra.seat",
        R"({"rid": 5, "list": [{"sid": 0, "uid": 0, "name": "Gone", "ltime": 9}, {"sid": 1, "uid": "$me.dbid", "ltime": 90}]})");
  }

  TrainingState& training = model().training;
};

TEST_F(TrainingReplies, OnlyTheSeatsOfTheRoomOnShowAreKept) {
  // A seat with uid 0 is free, so the name and the time sent with it are dropped.
  ASSERT_THAT(training.trainSeats, ElementsAre(Field(&TrainingSeat::name, ""), Field(&TrainingSeat::rid, 5)));
  EXPECT_EQ(training.trainSeats[0].ltime.seconds, 0);
  EXPECT_EQ(training.trainSeats[1].ltime.seconds, 90);
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_trainseat_status", "refresh_trainseat"));

  receive("tra.protect", R"({"rid": 3, "list": []})");
  // A tra.protect for room 3 leaves the seats of room 5 alone, whereas a tra.seat for room 3
  // empties them.
  EXPECT_EQ(training.trainSeats.size(), 2);
  receive("tra.seat", R"({"rid": 3, "list": [{"sid": 0}]})");
  EXPECT_TRUE(training.trainSeats.empty());
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_trainseat_status", "refresh_trainseat"));

  receive("tra.special", R"({"rid": 5, "list": [{"sid": 0}]})");
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_trainseat_status"));
}

TEST_F(TrainingReplies, TrainingEndsByStoppingByThePushOrByARoomListWithoutIt) {
  for (const char* ending : {"tra.room", "rec.trainfinish", "tra.stop"}) {
    // Training starts anew in each round, so that every ending is seen to stop it by itself.
    receive("tra.normal", R"({"info": {"type": 2}})");
    EXPECT_EQ(training.trainInfo.type, TrainType::Vip);
    receive(ending, R"({"exp": 540, "tlevel": 7, "list": [{"rid": 5, "cap": 4}]})");
    EXPECT_EQ(training.trainInfo.type, TrainType::None) << ending;
  }
  EXPECT_THAT(training.trainRooms, ElementsAre(Field(&TrainingRoom::tlevel, 7)));
  // The player's own seat is given up as well when training ends.
  EXPECT_EQ(training.trainSeats.at(1).uid, 0);
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "train_finish", 540));

  firedEvents();
  receive("tra.gettunenum", R"({"num1": 2, "num2": 1})");
  EXPECT_THAT(firedEvents(), ElementsAre("refresh_trainprotect_lownum:2", "refresh_trainprotect_advnum:1"));
}

TEST_F(TrainingReplies, ARefusedSeatEmptiesTheRoom) {
  expectRefusals({{"tra.protect", 26, "train_protect_no_times"},
                  {"tra.gettunenum", 5, ""},
                  {"tra.room", 5, "", {"refresh_trainroom"}}});
  // A refused tra.protect with code 26 keeps both seats; only the tra.special with code 11 below
  // empties the room.
  EXPECT_EQ(training.trainSeats.size(), 2);
  expectRefusals({{"tra.special", 11, "train_invalid"}});
  EXPECT_TRUE(training.trainSeats.empty());
}

}  // namespace
