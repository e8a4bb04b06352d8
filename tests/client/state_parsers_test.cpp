/*
 * Runs server objects through the parsers that write into the client's state and checks what a
 * reply changes and what it leaves alone. Each parser has its own rule for a missing key: most
 * fields keep their value, a few fall back to zero or false. Many tests therefore parse twice,
 * first a full object, then a sparse one, and look for leftovers. The state is shared, so a
 * reference taken at the start shows the effect of both calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "client/client.h"
#include "client/henshin/henshin.h"
#include "client/league/league.h"
#include "client/league/league_parsers.h"
#include "client/main_task/main_task.h"
#include "client/main_task/main_task_parsers.h"
#include "client/player/player.h"
#include "client/player/player_parsers.h"
#include "client/risk/risk.h"
#include "client/risk/risk_parsers.h"
#include "client/skill/skill.h"
#include "client/skill/skill_parsers.h"
#include "client/star/star_parsers.h"

namespace {

using sfs::Array;
using sfs::Object;
using testing::Each;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(StateParsers, SkillsStayInsideTheirTables) {
  const SkillInfo& skills = client().skill;
  // Seven skills are sent for six places; the seventh is dropped.
  NetPort::updateSkillInfo(Object{{"equip", Array{1, 2, 3, 4, 5, 6, 7}},
                                  {"equip2", Array{9}},
                                  {"learn", Array{1}},
                                  {"master", Array(12, true)},
                                  {"res", Array{true}},
                                  {"unlock", true}});
  EXPECT_THAT(skills.equipped[0], ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_THAT(skills.mastered, Each(true));
  EXPECT_TRUE(skills.defied[0] && skills.unlock);

  // Valid ids run from 1 to 40, so 41 and 0 are ignored. The count of 2 also shows that skill 1
  // from the first object is gone: the learned list is rebuilt, not added to.
  NetPort::updateSkillInfo(Object{{"learn", Array{3, 41, 0, 40}}});
  EXPECT_TRUE(skills.hasLearned(3) && skills.hasLearned(40));
  EXPECT_EQ(std::ranges::count(skills.learned, true), 2);
  // The second set was not sent this time and keeps its skill, while the defied flags and the
  // unlock flag below fall back to false.
  EXPECT_EQ(skills.equipped[1][0], 9);
  EXPECT_FALSE(skills.defied[0] || skills.unlock);
}

TEST(StateParsers, AFewValuesAreResetByTheirAbsenceAndTheRestAreKept) {
  NetPort::updateTuneNumInfo(Object{{"reset1", 4}, {"lock", 2}});
  // A value of the wrong type is treated like a missing one, so reset1 keeps 4. The lock count is
  // absent too, but is one of those that return to 0.
  NetPort::updateTuneNumInfo(Object{{"reset1", "mistyped"}});
  EXPECT_EQ(client().player.tuneCounts.reset[0], 4);
  EXPECT_EQ(client().player.tuneCounts.lock, 0);

  const LeagueInfo& mine = client().league.leagueInfo;
  NetPort::updateLeagueExtInfo(Object{{"drum", true}, {"train", true}, {"reveal", true}});
  NetPort::updateLeagueExtInfo(Object{});
  EXPECT_TRUE(mine.drum);
  EXPECT_FALSE(mine.train || mine.reveal);

  const RiskBoostInfo& boost = client().risk.riskBoostInfo;
  NetPort::updateRiskBoostInfo(Object{{"uid", 7}, {"name", "Ada"}, {"time", 60}});
  // An empty reply ends the boost by clearing the uid; the name is left as it was.
  NetPort::updateRiskBoostInfo(Reply());
  EXPECT_EQ(boost.uid, 0);
  EXPECT_EQ(boost.name, "Ada");
}

TEST(StateParsers, ACountdownThatIsLeftOutDoesNotStartAgain) {
  RiskInfo& run = model().risk.riskInfo;
  // Both start out equal, so any difference afterwards comes from the one key that is sent. Had
  // riskcd taken a new receive time, its 60 seconds would begin again.
  run.riskcd = run.robcd = {.seconds = 60, .recvTime = 5};
  NetPort::updateRiskInfo(Object{{"robcd", 600}});
  EXPECT_THAT(run.riskcd, FieldsAre(60, 5));
  // Compared with more than 60 and not with 600, because time may pass before the check.
  EXPECT_GT(run.robcd.left(), 60);
}

TEST(StateParsers, AStarsProgressFollowsFromItsLevels) {
  const auto progressAt = [](int level, int stageMax) {
    StarInfo star;
    NetPort::updateStarInfo(star, Object{{"lv", level}, {"max", stageMax}, {"total", 20}});
    return star.state;
  };
  EXPECT_EQ(progressAt(9, 10), StarProgress::Growing);
  EXPECT_EQ(progressAt(10, 10), StarProgress::StageComplete);
  // Level 20 has reached both the stage's maximum and the total, and the total wins.
  EXPECT_EQ(progressAt(20, 20), StarProgress::Complete);

  StarInfo untold;
  // With no levels at all, nothing may count as reached, even though every number could be equal.
  NetPort::updateStarInfo(untold, Reply());
  EXPECT_EQ(untold.state, StarProgress::Growing);
}

TEST(StateParsers, AMainTaskStartsAfreshButItsPanelStaysOpen) {
  MainTaskInfo& task = model().mainTask;
  // Set before parsing to tell apart what a new task keeps and what it clears: the panel stays
  // open, the pending jump and the count of 5 are dropped.
  task.panelOpen = task.jumpPending = true;
  task.cnt1 = 5;
  NetPort::GetMainTaskInfo(Object{{"task", Object{{"tit", "Wolves"}, {"nid2", 7}}}});
  EXPECT_TRUE(task.hasTask && task.panelOpen);
  EXPECT_FALSE(task.needInit || task.jumpPending);
  EXPECT_EQ(task.cnt1, -1);
  // Only nid2 was sent, so the second reward holds a 7 and every other field is -1, the mark for
  // not sent.
  EXPECT_THAT(task.rewards, ElementsAre(FieldsAre(-1, -1, -1, -1), FieldsAre(-1, -1, -1, 7)));

  // Without a task object the task is gone, and its title is cleared with it.
  NetPort::GetMainTaskInfo(Object{});
  EXPECT_FALSE(task.hasTask);
  EXPECT_EQ(task.tit, "");
}

TEST(StateParsers, OfTwoTransformationsWithOneIdTheLastCounts) {
  model().henshin.acts = {{.id = 1, .name = "first"}, {.id = 1, .name = "last"}};
  EXPECT_EQ(NetPort::getHenshinActInfo(1)->name, "last");
  // An unknown id gives a null pointer, which a caller has to test for before use.
  EXPECT_EQ(NetPort::getHenshinActInfo(2), nullptr);
}

}  // namespace
