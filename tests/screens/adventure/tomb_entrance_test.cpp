/*
 * Checks the entrance to the two tombs: which one is open, who may enter, the scrolling notices
 * and the display of the finest find. Each test queues the server's answers first and then opens
 * the entrance, which asks for the finest find and the notices every time. The entered tomb is
 * kept in the client, where the room list takes it for its own request.
 */
#include "client/items/info_popups.h"
#include "core/item_names.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/adventure/tomb/arch_main_layer.h"
#include "screens/adventure/tomb/arch_room_list_layer.h"
#include "tests/screens/adventure/tomb_fixture.h"
#include "ui/list/paged_scroll_layer.h"

namespace {

class TombEntrance : public TombTest {
 protected:
  static std::size_t glows(std::string_view container) { return nodeNamed(container)->childCount(); }
  static int noticeLines() {
    // Anything but exactly one list gives -1, so a missing list cannot pass for an empty one.
    const auto lists = sandbox::allShown<PagedScrollLayer>(shown<ArchMainLayer>());
    return lists.size() == 1 ? lists.front()->getSubNodeCount() : -1;
  }
};

TEST_F(TombEntrance, TheTombOfARunGlowsAloneAndTheOtherIsLocked) {
  struct Case {
    int tomb;
    std::size_t firstGlows, secondGlows;
    bool firstLocked, secondLocked;
  };
  // 0 stands for no run, with both tombs glowing; 1 or 2 names the tomb of the run under way and
  // locks the other.
  for (const Case& each : {Case{0, 1, 1, false, false}, Case{1, 1, 0, false, true}, Case{2, 0, 1, true, false}}) {
    openEntrance(fmt::format(R"({{"diff": {}, "lv1": 32, "lv2": 60}})", each.tomb));
    EXPECT_EQ(glows("light_container1"), each.firstGlows) << each.tomb;
    EXPECT_EQ(glows("light_container2"), each.secondGlows) << each.tomb;
    EXPECT_EQ(isShown("lock1"), each.firstLocked) << each.tomb;
    EXPECT_EQ(isShown("lock2"), each.secondLocked) << each.tomb;
  }
  EXPECT_EQ(sent("arch.getfirst"), 3);
  EXPECT_EQ(sent("arch.getnotice"), 3);
}

TEST_F(TombEntrance, ATombOpensFromItsLevelAndOnlyWhileNoOtherRunIsUnderWay) {
  // The player's level is 75: tomb 1 opens at exactly that, tomb 2 is one level out of reach.
  openEntrance(R"({"diff": 0, "lv1": 75, "lv2": 76})");
  press("btn_enter2");
  EXPECT_EQ(shownWarning(), archWord("no_enough_level_enter", 76));
  clearPrompts();

  // Tomb 1 is within the player's level here, so only the run in tomb 2 can be what keeps it shut.
  openEntrance(R"({"diff": 2, "lv1": 75, "lv2": 10})");
  press("btn_enter1");
  EXPECT_EQ(shownWarning(), archWord("warming_has_room_list", 2));
  clearPrompts();

  openEntrance(R"({"diff": 0, "lv1": 75, "lv2": 76})");
  tap("btn_enter1");
  ASSERT_TRUE(waitFor<ArchRoomListLayer>());
  settle();
  EXPECT_EQ(client().arch.curEnterId, 1);
  EXPECT_EQ(lastRequest("arch.list"), (sfs::Object{{"diff", 1}}));
}

TEST_F(TombEntrance, NoticesComeOneEveryTwoSecondsAndColourTheirFinds) {
  server.answerNext("arch.getnotice", R"({"list": [
    {"type": 1, "unm": "Corvin", "id": 50008, "qua": 4, "lv": 3},
    {"type": 2, "unm": "Bry@nja", "id": 90008, "qua": 7, "lv": 4},
    {"type": 3, "unm": "Dagny", "id": 90014, "qua": 2, "lv": 0}]})");
  openEntrance();
  // Time is counted from the first line: 1.9 s later there is still one, at 2.1 s there are two,
  // and by 6.1 s all three have come and no line repeats.
  waitUntil([] { return noticeLines() == 1; });
  wait(1.9);
  EXPECT_EQ(noticeLines(), 1);
  wait(0.2);
  EXPECT_EQ(noticeLines(), 2);
  wait(4);
  EXPECT_EQ(noticeLines(), 3);

  // The find's name stands in the colour of its quality, and the text after it returns to the
  // common colour.
  const auto item = [](std::string_view colour, int id) {
    return fmt::format("{}{}#f4e6c3", colour, Utility::getItemName(id));
  };
  EXPECT_EQ(ArchMainLayer::noticeText(0), archWord("notice_1", "Corvin", item("#f4a829", 50008), 3));
  // A mark in a name is the name's own.
  EXPECT_EQ(ArchMainLayer::noticeText(1), fillMarks(archWord("notice_2"), "Bry@nja", 4, item("#c4ffe4", 90008)));
  EXPECT_EQ(ArchMainLayer::noticeText(2), archWord("notice_3", "Dagny", item("#1b9cff", 90014)));
}

TEST_F(TombEntrance, TheFinestFindShowsWithItsOwnerAndOpensItsCard) {
  openEntrance();
  EXPECT_EQ(textOf("lab_reward_owner_name"), "Corvin");
  EXPECT_EQ(textOf("lab_reward_level"), "+5");
  EXPECT_TRUE(isShown("light_effect"));
  EXPECT_EQ(nodeNamed("reward_icon_container")->childCount(), 1u);
  press("reward_icon_cover");
  EXPECT_NE(shown<InfoPopup>(), nullptr);

  // An id of 0 means that nobody has found anything: no glow, no icon, and a press that opens no
  // card.
  server.answerNext("arch.getfirst", R"({"name": "", "icon": 0, "first": {"id": 0}})");
  openEntrance();
  EXPECT_FALSE(isShown("light_effect"));
  EXPECT_FALSE(isShown("check_visible1"));
  EXPECT_EQ(nodeNamed("reward_icon_container")->childCount(), 0u);
  press("reward_icon_cover");
  EXPECT_EQ(shown<InfoPopup>(), nullptr);
}

}  // namespace
