/*
 * Plays the skill screen by finger against a practice server, checking both what is drawn and
 * which requests go out. A test sets variables or queued replies first, opens the screen, then
 * presses or carries nodes by name and reads back the last request and the pictures shown. The
 * order matters, because the screen asks the server as it opens. The fixture swaps the details
 * pop-up for a recorder that the tests read afterwards.
 */
#include <fmt/format.h>

#include "client/session/session.h"
#include "client/skill/skill.h"
#include "client/tutorial/tutorial.h"
#include "core/constants/events/growth.h"
#include "core/event_bus.h"
#include "core/lists.h"
#include "core/resource_paths.h"
#include "core/skill_groups.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture.h"
#include "screens/growth/skill/skill_new_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/dialogs/rule_layer.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The veteran has learned skills 2 and 1 (cells 0 and 4) but not 36 (cell 39), and wears 1, 5, 9, 14 and 22.
class Skills : public ByHand {
 protected:
  // The amulet, level 10 with skill 9, arrives before any opening, so the screen finds it at once.
  // The details route is replaced by one that notes the id and returns no layer, so nothing covers
  // the screen and the next press still reaches it.
  Skills() {
    receive("amu.getequ", R"({"list": [{"@": "amulet", "pos": -1, "lv": 10, "sk": 9}]})");
    routeTable().replace(LayerId::SkillInfo, [this](const RouteArgument& argument) {
      detailsShown.push_back(*argument.get<int>());
      return Owned<UILayer>();
    });
  }

  // Level 39 is set first and the extra variables after it, so a caller can override the level as
  // well. Both are in place before the screen is built.
  void openBeforeTeams(sfs::Object variables = {}) {
    setVariables({{"level", 39}});
    if (!variables.empty()) setVariables(variables);
    open(LayerId::Skill);
  }
  // Unlike openBeforeTeams, this leaves the level as the veteran has it. The wait gives the tab
  // time to change before a test touches the team slots.
  void openTeamTab() {
    open(LayerId::Skill);
    tap("btn_tab1");
    wait(0.4);
  }

  /// 0 for an empty slot.
  static int skillIn(std::string_view slot) {
    // Finds the skill by trying each id against the end of the picture's name. The word before the
    // number belongs to the match, so "skillIcon11.png" is not taken for skill 1.
    for (const Sprite* icon : sandbox::allShown<Sprite>(nodeNamed(slot))) {
      for (int id = 1; id <= 40; ++id) {
        if (icon->pictureName().ends_with(fmt::format("skillIcon{}.png", id))) return id;
      }
    }
    return 0;
  }

  // Ids in the order in which details were asked for, so one ElementsAre can check several
  // presses, including those that should have added nothing.
  std::vector<int> detailsShown;
};

// The icons of every cell and their covers, which the grid makes in a later frame, were read by the loader in the frame
// that opened the screen.
TEST_F(Skills, TheLoaderReadsAheadEveryPictureOfTheGrid) {
  open(LayerId::Skill);
  // Rebuilds the loader's list from the layout and the screen's own readAhead. The images go
  // through getImagePath so that they compare with texture names.
  PreloadList list;
  list.addLayout(routeTable().layoutOf(LayerId::Skill));
  routeTable().find(LayerId::Skill)->readAhead(list, {});
  std::vector<std::string> read = list.imageFiles();
  for (const std::string& image : list.images()) read.push_back(Utility::getImagePath(image));

  std::vector<std::string> shownPictures, unread;
  // The walk ends at the first number that has no node, so the count of cells is not needed here.
  for (std::size_t cell = 0; Node* node = sandbox::named(fmt::format("skill_icon{}", cell)); ++cell) {
    for (const Sprite* sprite : sandbox::allShown<Sprite>(node)) {
      if (sprite->texture()) Utility::addValueToVector(shownPictures, sprite->texture()->name());
    }
  }
  for (const std::string& picture : shownPictures) {
    if (!Utility::contains(read, picture)) unread.push_back(picture);
  }
  // Guards the next check: a grid without pictures would leave unread empty and pass for the wrong
  // reason.
  EXPECT_THAT(shownPictures, testing::SizeIs(testing::Gt(40u)));
  EXPECT_THAT(unread, IsEmpty());
}

// The icons are made in the frame after the screen's building, which shows only once they are in. What is learned,
// when it is told before they come, shows on them as they come.
TEST_F(Skills, TheIconsComeInTheFrameAfterTheBuildingAndShowWhatWasLearnedMeanwhile) {
  // The first opening lets the client learn the skills. For the second the answer is held back, so
  // what the icons show must come from what the client already knows.
  open(LayerId::Skill);
  press("btn_close");
  server.hold("skill.getinfo");
  openPopup(LayerId::Skill);
  SkillLayer* screen = framesUntilBuilt<SkillLayer>();
  ASSERT_TRUE(screen);
  EXPECT_FALSE(screen->visibleInTree());
  const auto cell = [&screen](int index) { return screen->node(fmt::format("skill_icon{}", index)); };
  for (int index = 0; index < 40; ++index) EXPECT_EQ(cell(index)->childCount(), 0) << index;
  fire(event::refreshSkill);  // as the answer to the first opening would, had it come now

  settle();
  // The icons must join the layer already built; a second layer would also leave the screen
  // pointer, used by cell below, stale.
  ASSERT_EQ(shown<SkillLayer>(), screen);
  int index = 0;
  // Cells follow the masters' lists laid end to end, so index runs on across the inner loops: cell
  // 0 is skill 2 and cell 39 is skill 36.
  for (const auto& skillIds : skillsOfMasters) {
    for (const int skillId : skillIds) {
      const std::vector<Node*> children = cell(index)->children();
      ASSERT_EQ(children.size(), 2u) << index;
      const auto* icon = dynamic_cast<const Sprite*>(children[0]);
      const auto* cover = dynamic_cast<const Sprite*>(children[1]);
      ASSERT_TRUE(icon && cover) << index;
      EXPECT_TRUE(icon->pictureName().ends_with(fmt::format("skillIcon{}.png", skillId))) << index;
      EXPECT_TRUE(cover->pictureName().ends_with("ji-13.png")) << index;
      const bool learned = client().skill.hasLearned(skillId);
      EXPECT_EQ(cover->visible(), !learned) << index;
      EXPECT_EQ(Utility::isSpriteGray(icon), !learned) << index;
      ++index;
    }
  }
  // Two fixed cases beside the loop, which takes its expectation from the client and would also
  // pass if every skill counted as learned.
  EXPECT_FALSE(cell(0)->children()[1]->visible()) << "skill 2 is learned";
  EXPECT_TRUE(cell(39)->children()[1]->visible()) << "skill 36 is not";
  server.release("skill.getinfo");
}

TEST_F(Skills, ALearnedSkillIsDraggedOntoASlotAndOffItAgain) {
  openBeforeTeams();
  EXPECT_FALSE(shown<SkillNewLayer>());
  // The five worn skills fill slots 0 to 4, so slot 5 is free and takes skill 2 without replacing
  // another.
  carry("skill_icon0", "skill_equ5");
  EXPECT_EQ(lastRequest("skill.equip"), (sfs::Object{{"id", 2}, {"pos", 5}, {"idx", 0}}));
  EXPECT_EQ(skillIn("skill_equ5"), 2);

  // Dropping on another slot does not take a skill off; dropping on the grid does, whichever cell
  // is hit. Slot 1 holds skill 5, hence the id in the request.
  carry("skill_equ1", "skill_equ2");
  EXPECT_EQ(sent("skill.unequip"), 0);
  carry("skill_equ1", "skill_icon8");
  EXPECT_EQ(lastRequest("skill.unequip"), (sfs::Object{{"id", 5}, {"idx", 0}}));
  EXPECT_THAT(detailsShown, IsEmpty());

  press("btn_close");
  open(LayerId::Skill);
  EXPECT_EQ(skillIn("skill_equ5"), 2);
  EXPECT_EQ(skillIn("skill_equ1"), 0);
  // Slot 1 is empty by now, so there is nothing to lift and the count stays at the one unequip
  // sent earlier.
  carry("skill_equ1", "skill_icon8");
  EXPECT_EQ(sent("skill.unequip"), 1);
}

TEST_F(Skills, AnUnlearnedSkillShowsItsDetailsButIsNotDragged) {
  openBeforeTeams();
  carry("skill_icon39", "skill_equ0");
  EXPECT_EQ(sent("skill.equip"), 0);
  // Cell 39 gives 36, slot 1 gives 5, the empty slot 5 gives nothing and the amulet gives 9.
  for (const char* name : {"skill_icon39", "skill_equ1", "skill_equ5", "btn_amulet_bg"}) press(name);
  EXPECT_THAT(detailsShown, ElementsAre(36, 5, 9));
}

TEST_F(Skills, ASlowDragOntoTheCloseButtonDropsThereAndLeavesTheScreenOpen) {
  openBeforeTeams();
  // Played step by step instead of with carry. The release over the close button counts as the end
  // of the drag, so the skill comes off and the button does not fire.
  driver.press(sandbox::aimAt(*nodeNamed("skill_equ0")));
  driver.moveTo(sandbox::aimAt(*nodeNamed("btn_close")), 3);
  driver.release();
  settle();
  EXPECT_TRUE(shown<SkillLayer>());
  EXPECT_EQ(sent("skill.unequip"), 1);
}

TEST_F(Skills, AnotherSetIsShownAndEditedWithItsOwnAmulet) {
  openBeforeTeams();
  const std::string hint = word("skillWord.plist", "amulet_skill");
  EXPECT_EQ(skillIn("btn_amulet_bg"), 9);
  EXPECT_THAT(texts(), Contains(hint));
  press("btn_skill1");
  EXPECT_EQ(skillIn("skill_equ1"), 6);
  EXPECT_FALSE(isShown("btn_amulet_bg"));
  EXPECT_THAT(texts(), Not(Contains(hint)));
  carry("skill_icon4", "skill_equ3");
  // The idx follows the set on show: 1 here, where the tests on the first set expect 0.
  EXPECT_EQ(lastRequest("skill.equip"), (sfs::Object{{"id", 1}, {"pos", 3}, {"idx", 1}}));

  press("btn_skill0");
  // The same amulet at level 9 instead of 10 no longer offers its skill, although the first set is
  // back on show.
  receive("amu.getequ", R"({"list": [{"@": "amulet", "pos": -1, "lv": 9, "sk": 9}]})");
  EXPECT_FALSE(isShown("btn_amulet_bg"));
}

TEST_F(Skills, TheSixthSlotIsLockedBelowItsVipLevel) {
  // In the first master's place master is true, in the second's res is true, in the third's
  // neither is given. The flags expected below follow that order.
  const auto lockedInfo = R"({"info": {"learn": [2], "master": [true, false], "res": [false, true]}})";
  server.answerNext("skill.getinfo", lockedInfo);
  openBeforeTeams({{"vip", 2}});
  EXPECT_TRUE(isShown("flag_master0") && isShown("flag_defy1") && isShown("skill_set2"));
  EXPECT_FALSE(isShown("skill_set0") || isShown("skill_set1") || isShown("flag_master1"));
  press("skill_lock");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "vip_limit", 3));
  dismiss();
  carry("skill_icon0", "skill_lock");
  // Checks for the absence of this one request rather than for a count, so other equips would not
  // disturb it.
  EXPECT_THAT(server.received("skill.equip"), Not(Contains(sfs::Object{{"id", 2}, {"pos", 5}, {"idx", 0}})));

  setVariables({{"vip", 3}});
  // The reply is delivered again after the VIP level rises to 3, and the lock is gone once it has
  // been taken in.
  receive("skill.getinfo", lockedInfo);
  EXPECT_FALSE(isShown("skill_lock"));
  carry("skill_icon0", "skill_equ5");
  EXPECT_EQ(lastRequest("skill.equip").getOr("pos", -1), 5);
}

TEST_F(Skills, AResetNeedsItsLevelAndAConfirmedPrice) {
  openBeforeTeams();
  // Both sides of the limit are tried: level 4 is turned away with the needed level 5, and level 5
  // gets the question with the price of 50.
  setVariables({{"level", 4}});
  press("btn_reset");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "skill_reset_lv_limit", 5));
  dismiss();
  setVariables({{"level", 5}});
  press("btn_reset");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "skill_0", 50));
  agree();
  EXPECT_EQ(skillIn("skill_equ0"), 0);
}

TEST_F(Skills, TheTutorialLeavesOnlyTheFirstSkillAndTheFirstSlot) {
  model().tutorial.teachStatus = 2;
  model().tutorial.isStopTeach = true;
  open(LayerId::Skill);
  // None of these may act: had the close button worked, the carries below would find no screen,
  // and an icon or slot that answered would show in detailsShown.
  for (const char* name : {"btn_close", "btn_reset", "btn_tab1", "skill_icon4", "skill_equ0"}) press(name);
  carry("skill_icon0", "skill_equ0");
  EXPECT_EQ(sent("skill.equip"), 0);
  EXPECT_THAT(detailsShown, IsEmpty());
  // Cell 4 holds skill 1, the one the tutorial lets through; cell 0 is refused above although
  // skill 2 is learned.
  carry("skill_icon4", "skill_equ0");
  EXPECT_EQ(lastRequest("skill.equip"), (sfs::Object{{"id", 1}, {"pos", 0}, {"idx", 0}}));
}

TEST_F(Skills, TheScreenBelowIsHiddenMeanwhile) {
  Node* below = show(make<Layer>());
  openOver(*below, LayerId::Skill);
  EXPECT_FALSE(below->visible());
  press("btn_close");
  EXPECT_TRUE(below->visible());
}

TEST_F(Skills, TeamSlotsAreNumberedThroughTheRows) {
  openTeamTab();
  EXPECT_EQ(skillIn("team_skill7"), 11);
  // The slot's number goes to the server as it stands, with no row beside it, and without the idx
  // that skill.equip carries.
  carry("skill_icon4", "team_skill14");
  EXPECT_EQ(lastRequest("team.equipskill"), (sfs::Object{{"id", 1}, {"pos", 14}}));
  EXPECT_EQ(skillIn("team_skill14"), 1);

  // Neither a move between team slots nor a carry from slot 8 may send an unequip. Slot 7 must
  // still hold its skill for the carry that follows.
  carry("team_skill7", "team_skill2");
  carry("team_skill8", "skill_icon0");
  EXPECT_EQ(sent("team.unequipskill"), 0);
  carry("team_skill7", "skill_icon0");
  EXPECT_EQ(lastRequest("team.unequipskill"), (sfs::Object{{"pos", 7}}));
  press("team_skill6");
  EXPECT_THAT(detailsShown, ElementsAre(5));

  // Returning to the first tab must bring its own slots back as drop targets.
  tap("btn_tab0");
  wait(0.4);
  carry("skill_icon0", "skill_equ5");
  EXPECT_EQ(skillIn("skill_equ5"), 2);
}

TEST_F(Skills, TeamRowsFollowReputationAndLockTheirLastSlotWithoutAMark) {
  // With this reputation the second row is there and the third is not. VIP 0 locks slot 5, the
  // last of the first row, which is known by the refused drop since no lock is drawn.
  setVariables({{"repu", 30000}, {"vip", 0}});
  server.answerNext("skill.getinfo", R"({"info": {"learn": [2]}})");
  server.answerNext("team.skillinfo", R"({"list": []})");
  openTeamTab();
  EXPECT_TRUE(isShown("layer_team_skill_bg1"));
  EXPECT_FALSE(isShown("layer_team_skill_bg2"));
  EXPECT_FALSE(isShown("team_skill_lock0"));
  press("team_skill0");
  EXPECT_THAT(detailsShown, IsEmpty());
  carry("skill_icon0", "team_skill5");
  EXPECT_THAT(server.received("team.equipskill"), Not(Contains(sfs::Object{{"id", 2}, {"pos", 5}})));

  press("btn_help");
  ASSERT_TRUE(waitFor<RuleLayer>());
  EXPECT_THAT(texts(), Contains(word("skillWord.plist", "help_team_skill")));
}

}  // namespace
