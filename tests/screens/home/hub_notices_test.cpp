/*
 * Sends level-ups and feature unlocks to the home screen and checks that each is shown by itself,
 * in order, with the right words and effect. Level-ups enter as server messages through
 * gainLevels; unlocks are put straight into the player's queue by announce, which then fires the
 * event that starts the run. confirmLevel and readNotice play the player who dismisses each
 * notice, so a test steps through a queue one entry at a time.
 */
#include "client/main_task/main_task.h"
#include "client/player/player.h"
#include "client/tutorial/tutorial.h"
#include "core/constants/events/session.h"
#include "core/item_names.h"
#include "core/store/flags.h"
#include "platform/engine/drawable/glyph_label.h"
#include "screens/home/bag/bag_layer.h"
#include "screens/home/hub/level_up_layer.h"
#include "screens/home/hub/unlock_info_layer.h"
#include "tests/screens/home/hub_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class HubNotices : public HubTest {
 protected:
  // The list goes between the brackets of a JSON array, so one message can carry several
  // comma-separated levels. Doubled braces are fmt's escape for literal ones.
  void gainLevels(std::string_view list) {
    receive("rec.levelup", fmt::format(R"({{"list": [{}]}})", list));
    wait(0.6);
  }
  static std::string shownLevel() { return sandbox::allShown<GlyphLabel>(nodeNamed("flag_lv")).at(0)->text(); }
  void confirmLevel() {
    tap("LevelUpLayer/btn_confirm");
    wait(0.6);
  }

  void announce(std::vector<UnlockFeature> features) {
    model().player.unlockQueue = std::move(features);
    fire(event::mainTaskViewClose);
  }
  /// Waits for the next notice, taps it away, and answers its title.
  std::string readNotice() {
    // An empty answer means that no notice came in time, so a caller that compares it with the
    // expected words fails there.
    if (!waitFor<UnLockInfoLayer>()) return {};
    const std::string title = textOf("UnLockInfoLayer/lab_content");
    tap({20, 20});
    return title;
  }
  void finishRun() {
    waitUntil([] { return !home().isUnlocking(); });
  }
};

TEST_F(HubNotices, LevelsAreShownOneAtATimeHoweverTheyArrive) {
  gainLevels(R"({"level": 11}, {"level": 12})");
  // The second message arrives while level 11 is still on screen, so 13 has to queue behind 12
  // instead of opening a second window.
  gainLevels(R"({"level": 13})");
  for (const char* level : {"11", "12", "13"}) {
    ASSERT_EQ(sandbox::allShown<LevelUpLayer>().size(), 1u);
    EXPECT_EQ(shownLevel(), level);
    confirmLevel();
  }
  EXPECT_EQ(shown<LevelUpLayer>(), nullptr);
  EXPECT_THAT(client().player.unlockQueue, ElementsAre(UnlockFeature::Training));
}

TEST_F(HubNotices, WhatALevelBringsIsSpreadAroundTheMiddle) {
  struct Case {
    const char* entry;
    const char* layout;
    std::vector<float> places;
    std::string caption;
  };
  const std::string stone = Utility::getItemName(10001);
  const Case cases[] = {
      {R"({"level": 2})", "levelup1.map", {}, "Level"},
      {R"({"level": 2, "master": 0})", "levelup2.map", {0}, "New mastery"},
      {R"({"level": 2, "learn": 3, "id": 10001, "qty": 1})", "levelup3.map", {-70, 70}, stone},
      {R"({"level": 2, "learn": 999, "master": 99, "id": 10001, "qty": 5})",
       "levelup3.map",
       {-105, 0, 105},
       stone + " x5"},
  };
  for (const Case& each : cases) {
    gainLevels(each.entry);
    EXPECT_EQ(shown<LevelUpLayer>()->layoutName(), each.layout);
    EXPECT_THAT(texts(shown<LevelUpLayer>()), Contains(each.caption));
    const Node* row = nodeNamed("icon_pos");
    std::vector<float> places;
    // The icons are siblings of icon_pos, tagged from 1 without gaps. The first missing tag ends
    // the loop, so a level that brings nothing gives an empty list.
    for (int tag = 1; const Node* icon = row->parent()->childByTag(tag); ++tag) {
      places.push_back(icon->x() - row->boundingBox().centre().x);
    }
    EXPECT_EQ(places, each.places);
    confirmLevel();
  }
}

TEST_F(HubNotices, TheMainTaskHoldsTheLevelUpBack) {
  model().mainTask.panelOpen = true;
  gainLevels(R"({"level": 2})");
  EXPECT_EQ(shown<LevelUpLayer>(), nullptr);

  model().mainTask = {.jumpPending = true, .tartype = 1};
  gainLevels(R"({"level": 3})");
  EXPECT_EQ(shown<LevelUpLayer>(), nullptr);
  // The pending jump held back the message before. This one gets through, and the queue starts
  // with the oldest level held, 2.
  gainLevels(R"({"level": 4})");
  EXPECT_EQ(shownLevel(), "2");
}

TEST_F(HubNotices, ALevelUpShowsEvenWhileTheHomeScreenIsCoveredAndReleasesTheTutorial) {
  home().setVisible(false);
  model().tutorial.teachStatus = 1;
  model().tutorial.isStopTeach = true;
  gainLevels(R"({"level": 2})");
  confirmLevel();
  EXPECT_EQ(opened(), "popup 98 over home");
}

TEST_F(HubNotices, EachUnlockTurnsTheGlobeExactlyToItsBuildingWhileTouchesWait) {
  announce({UnlockFeature::Arch, UnlockFeature::ArchShop, UnlockFeature::Auction, UnlockFeature::Souls});
  EXPECT_EQ(readNotice(), word("unlockWord.plist", "arch"));
  // A second start event, two taps and a drag in the middle of a run must neither open anything
  // nor disturb the order.
  fire(event::mainTaskViewClose);
  tap("btn_head");
  tap("btn_forge");
  drag(Point{200, 200}, Point{800, 200});
  EXPECT_EQ(opened(), "");
  EXPECT_EQ(readNotice(), word("unlockWord.plist", "archshop"));
  EXPECT_EQ(globe().rotation(), -90);

  EXPECT_EQ(readNotice(), word("unlockWord.plist", "auction"));
  // From -90 to 105 is 195 degrees through 0 but only 165 round the back. Being near 0 on the way
  // proves that the longer path was taken.
  wait(1.8);
  EXPECT_NEAR(globe().rotation(), 0, 2) << "over the top, not round the back";
  waitFor<UnLockInfoLayer>();
  EXPECT_EQ(globe().rotation(), 105);

  readNotice();
  finishRun();
  EXPECT_THAT(client().player.unlockQueue, IsEmpty());
  EXPECT_EQ(DataBase::readHelpAutoPopup(10), HelpPopup::due);
  tap("btn_refiningsoul");
  EXPECT_EQ(opened(), "popup 67 over home");
}

TEST_F(HubNotices, ClosingTheBagAnnouncesWhatItsUseOpened) {
  show(RouteTable::build<BagLayer>({}, &home()));
  settle();
  model().player.unlockQueue = {UnlockFeature::Arch};
  tap("BagLayer/btn_close");
  EXPECT_EQ(readNotice(), word("unlockWord.plist", "arch"));
}

TEST_F(HubNotices, AnUnlockWithoutABuildingEndsWithItsNotice) {
  home().node("btn_treasure")->removeFromParent();
  announce({UnlockFeature::SecondMercenary, UnlockFeature::Treasure, UnlockFeature{99}, UnlockFeature::SkillDefiance});
  EXPECT_EQ(readNotice(), word("unlockWord.plist", "mer-2"));
  EXPECT_EQ(readNotice(), word("unlockWord.plist", "treasure"));
  EXPECT_EQ(readNotice(), word("unlockWord.plist", "tour"));
  waitFor<UnLockInfoLayer>();
  EXPECT_FALSE(isShown("icon_function"));
  readNotice();
  EXPECT_EQ(globe().rotation(), 0);
  tap("btn_head");
  EXPECT_EQ(opened(), "popup 16 over home");
}

TEST_F(HubNotices, EveryFeatureHasItsWordsAndPicture) {
  // The bound is Wizard, so a feature numbered after it is not covered until the bound moves.
  for (int type = 0; type <= static_cast<int>(UnlockFeature::Wizard); ++type) {
    show(createScreen<UnLockInfoLayer>(UnlockFeature{type}));
    EXPECT_NE(readNotice(), "");
  }
}

}  // namespace
