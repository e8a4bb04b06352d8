/*
 * Drives the list of fifteen tomb rooms by touch and checks the stars, labels and warnings that
 * follow. The list is open before each test body starts. A test then sets the stage, either by
 * feeding an arch.list answer through hearRooms or by writing to model().arch, presses a button,
 * and reads the warning shown or the requests sent. Tests that press several times call
 * clearPrompts in between, so that each warning read belongs to the latest press.
 */
#include <fmt/format.h>

#include "core/resource_paths.h"
#include "screens/adventure/tomb/arch_main_layer.h"
#include "screens/adventure/tomb/arch_room_layer.h"
#include "screens/adventure/tomb/arch_room_list_layer.h"
#include "tests/screens/adventure/tomb_fixture.h"
#include "widgets/rewards.h"

namespace {

class TombRoomList : public TombTest {
 protected:
  TombRoomList() { openRoomList(); }

  // The list is pasted into the answer as it stands, so it must be a valid JSON array. The doubled
  // braces are fmt's escapes for single ones. Two frames pass before the caller reads the screen.
  void hearRooms(std::string_view list, int endsLeft = 2, bool reward = false) {
    receive("arch.list",
            fmt::format(R"({{"num": 0, "endnum": {}, "reward": {}, "list": {}}})", endsLeft, reward, list));
    frames(2);
  }
  static std::string star(int room) { return pictureOf<ArchRoomListLayer>(fmt::format("star{}", room)); }
  static int blinks() {
    int count = 0;
    for (const Sprite* sprite : sandbox::allShown<Sprite>(shown<ArchRoomListLayer>())) {
      // A sprite may have no texture, so that is tested before its name is read.
      if (sprite->frame().texture && sprite->frame().texture->name() == Utility::getImagePath("tomb/xing-3.png")) {
        ++count;
      }
    }
    return count;
  }
};

TEST_F(TombRoomList, AFreshRunHasNoRoomExplored) {
  hearRooms("[]");
  EXPECT_EQ(textOf("label_progress"), "0/15");
  for (int room = 1; room <= 15; ++room) EXPECT_EQ(star(room), Utility::getImagePath("tomb/xing-4.png")) << room;
  EXPECT_EQ(blinks(), 0);
  EXPECT_EQ(lastRequest("arch.list"), (sfs::Object{{"diff", 1}}));
}

// Rooms 0 and 16 lie outside 1 to 15 and are dropped although their status is 1, so only room 5
// counts towards "1/15". Room 1 keeps the star of an unlisted room, which shows that the record
// numbered 0 is not matched by its type.
TEST_F(TombRoomList, RoomsAreMarkedByTheirNumberAndOthersAreSkipped) {
  hearRooms(R"([{"no": 3, "type": 3, "status": 0}, {"no": 5, "type": 5, "status": 1}, {"no": 0, "type": 1, "status": 1},
                {"no": 16, "type": 2, "status": 1}])");
  EXPECT_EQ(textOf("label_progress"), "1/15");
  EXPECT_EQ(star(3), Utility::getImagePath("tomb/xing-2.png"));
  EXPECT_EQ(star(5), Utility::getImagePath("tomb/xing-1.png"));
  EXPECT_EQ(star(1), Utility::getImagePath("tomb/xing-4.png"));
  EXPECT_EQ(blinks(), 1);
  EXPECT_EQ(ArchRoomListLayer::getRoomState(16), RoomState::Unexplored);

  press("room5");
  EXPECT_EQ(shown<ArchRoomLayer>(), nullptr);
}

// The search runs upwards from the current room and then wraps: from 4 with 3 and 9 open it finds
// 9, from 15 it finds 3. The current room itself is never the answer, so 15 with only 15 open
// gives 0.
TEST_F(TombRoomList, TheNextRoomIsTheFirstUnexploredOneAfterThisOneOrElseBeforeIt) {
  struct Case {
    int current;
    std::vector<int> unexplored;
    int next;
  };
  for (const Case& each : {Case{15, {3, 9}, 3}, Case{4, {3, 9}, 9}, Case{15, {15}, 0}, Case{3, {3}, 0}}) {
    model().arch.archRooms.clear();
    for (int room = 1; room <= 15; ++room) {
      // Only rooms left out of archRooms stay unexplored, so the fifteen less the listed ones are
      // pushed with status 1.
      if (std::ranges::find(each.unexplored, room) == each.unexplored.end()) {
        model().arch.archRooms.push_back({.no = room, .type = 1, .status = 1});
      }
    }
    model().arch.curRoomId = each.current;
    EXPECT_EQ(ArchRoomListLayer::getRandomRoomNo(each.current), each.next) << each.current;
  }
}

// Each need is tested alone on room 1, which is not in the list: first archTime is too high with
// energy left, then archTime is 0 with hp at 0.
TEST_F(TombRoomList, AnUnexploredRoomNeedsEnergyAndOxygenAndAnExploredOneNeither) {
  hearRooms(R"([{"no": 2, "type": 2, "status": 0}])");
  model().arch.archInfo.archTime = 99;  // past every threshold
  press("room1");
  EXPECT_EQ(shownWarning(), archWord("no_enough_o2"));
  clearPrompts();
  EXPECT_EQ(shown<ArchRoomLayer>(), nullptr);

  model().arch.archInfo.archTime = 0;
  setVariables({{"hp", 0}});
  press("room1");
  EXPECT_EQ(shown<ArchRoomLayer>(), nullptr);
  clearPrompts();

  // Both needs now fail at once, as hp is still 0, yet room 2 opens because the list already holds
  // it.
  model().arch.archInfo.archTime = 99;
  // Taken before the press, because opening a room hides the list without closing it.
  ArchRoomListLayer* list = shown<ArchRoomListLayer>();
  press("room2");
  ASSERT_NE(waitFor<ArchRoomLayer>(), nullptr);
  EXPECT_EQ(client().arch.curRoomId, 2);
  EXPECT_FALSE(list->visible());
}

// The conditions are met one by one: endnum 0 is refused first, then endnum 1 with a reward
// waiting, and only then does the press lead to a prompt and one arch.end.
TEST_F(TombRoomList, ARunEndsOnlyWithEndsLeftAndItsTreasureTaken) {
  hearRooms("[]", 0);
  press("btn_reset");
  EXPECT_EQ(shownWarning(), archWord("warming_has_reset"));
  clearPrompts();

  model().arch.archInfo.endnum = 1;
  model().arch.archInfo.reward = true;
  press("btn_reset");
  EXPECT_EQ(shownWarning(), archWord("warming_has_reward"));
  clearPrompts();

  model().arch.archInfo.reward = false;
  press("btn_reset");
  agree();
  EXPECT_EQ(sent("arch.end"), 1);
  ASSERT_NE(waitFor<ArchMainLayer>(), nullptr);
  settle();
  EXPECT_EQ(sent("arch.init"), 2);
}

TEST_F(TombRoomList, TheOxygenIsRefilledOnceWhenSomeHasGoneAndTheVipLevelAllows) {
  press("btn_reset_o2");
  EXPECT_EQ(shownWarning(), archWord("warming_o2_full"));
  clearPrompts();

  // With archTime above 0 the "full" warning no longer applies, so the next check can be reached.
  model().arch.archInfo.archTime = 5;
  // A p7 of 8 is refused with 8 in the text, while 4 further down lets the confirmation through.
  model().arch.archInfo.p7 = 8;
  press("btn_reset_o2");
  EXPECT_EQ(shownWarning(), archWord("warming_reset_02", 8));
  clearPrompts();

  model().arch.archInfo.p7 = 4;
  press("btn_reset_o2");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "confirm_reset_02", 50));
  agree();
  EXPECT_EQ(client().arch.archInfo.archTime, 0);
  EXPECT_EQ(textOf("label_status"), archWord("sprite_level_1"));

  // The server remembers the refill, and refuses a second one.
  model().arch.archInfo.archTime = 5;
  press("btn_reset_o2");
  agree();
  EXPECT_EQ(shownWarning(), archWord("warming_has_reset"));
  clearPrompts();
  // With reset at 1 the press itself brings the warning, without the prompt that had to be agreed
  // to just before.
  model().arch.archInfo.reset = 1;
  press("btn_reset_o2");
  EXPECT_EQ(shownWarning(), archWord("warming_has_reset_02"));
}

TEST_F(TombRoomList, TheGaugeShowsTheSpiritAndWhatTheNextRoomCosts) {
  // A num of 9 gives a cost of 4 for the next room and the third spirit level; the endnum of 2 is
  // the number in label_reset_time.
  receive("arch.list", R"({"num": 9, "endnum": 2, "list": []})");
  frames(2);
  EXPECT_EQ(textOf("label_info"), archWord("consumeLabel", 4));
  EXPECT_EQ(textOf("label_status"), archWord("sprite_level_3"));
  EXPECT_EQ(textOf("label_reset_time"), archWord("remain_end_arch_time", 2));
  EXPECT_TRUE(isShown("btn_reset_o2"));
  EXPECT_TRUE(isShown("icon_o2_up"));
}

TEST_F(TombRoomList, AWaitingTreasureIsTakenFromItsBox) {
  hearRooms("[]", 2, true);
  press("btn_get_box");
  EXPECT_EQ(sent("arch.reward1"), 1);
  EXPECT_EQ(shownBanner(), archWord("pass_reward_got"));
  // The new list carries no reward, so the second press must send nothing and the count stays at
  // 1.
  hearRooms("[]");
  press("btn_get_box");
  EXPECT_EQ(sent("arch.reward1"), 1);
}

}  // namespace
