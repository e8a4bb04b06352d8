/*
 * Plays the totem screen and the skill screen above it against a practice server: a test opens a
 * layer, presses or carries nodes by name, lets time pass, then checks the texts shown and the
 * requests sent. Two fixtures prepare the player's balances, and the second also walks through the
 * totem screen to reach the skills. An answer that differs from the server's usual one is queued
 * before the step that asks for it. Allowances and the step table live in globals, so they are
 * replaced before the answer or opening that reads them.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "client/client.h"
#include "client/wizard/wizard.h"
#include "core/config/growth.h"
#include "core/config/wizard_tables.h"
#include "core/screen.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/progress.h"
#include "sandbox/host/driver/inspector.h"
#include "screens/growth/totem/totem_layer.h"
#include "screens/growth/totem/totem_skill_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/screen/touch_rect.h"

namespace {

// The practice totem stands at the third level of its second grade; its step 24 (the eighth level) evolves.
class Totem : public ByHand {
 protected:
  // The balances stay far above the 2000 gold, 10 blueeng or 4 redeng that a single feed costs, so
  // no feed here is held back for want of money.
  Totem() { setVariables({{"gold", 1000000}, {"blueeng", 1000}, {"redeng", 1000}}); }

  // A missing touch area records a failure as well as returning false; otherwise a misspelt name
  // would satisfy a test that expects a disabled button. The totem screen must be open.
  static bool enabled(std::string_view name) {
    TouchRect* area = shown<TotemLayer>()->getTouch(nodeNamed(name));
    EXPECT_NE(area, nullptr) << name;
    return area != nullptr && area->getIsEnabled();
  }

  // Starts at the eighth level, where the step evolves, without feeding up to it. The answer is
  // queued before the opening because the screen asks for the wizard as it opens.
  void openAtEvolve() {
    server.answerNext("wizard.getinfo", {{"wid", 23}, {"type", 2}, {"grade", 1}, {"level", 8}, {"exp", 0}});
    open(LayerId::Totem);
    wait(0.5);
  }
};

TEST_F(Totem, FeedingSendsItsKindAndShowsTheDaysGoldAllowance) {
  open(LayerId::Totem);
  wait(0.5);
  EXPECT_EQ(textOf("lab_exp"), "420/1200");
  press("btn_addexp2");
  EXPECT_EQ(lastRequest("wizard.addexp"), (sfs::Object{{"type", 2}}));
  wait(3);
  // 420 and the feed's 400 make 820, still short of 1200, so the level and its requirement stay
  // the same.
  EXPECT_EQ(textOf("lab_exp"), "820/1200");
}

// The wizard comes with an answer after the screen opens; its loader has read the rows, the figure and the orbs.
TEST_F(Totem, TheLoaderReadsAheadTheWizardsRowsFigureAndOrbs) {
  open(LayerId::Totem);
  wait(0.5);
  std::vector<Node*> parts{nodeNamed("coat_bg")};
  for (int orb = 0; orb < 8; ++orb) parts.push_back(nodeNamed(fmt::format("icon_qiu{}", orb)));
  for (WizardItemLayer* row : sandbox::allShown<WizardItemLayer>()) parts.push_back(row);
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::Totem, parts);
  // The floor on the pictures shown keeps the next check honest: with nothing shown, nothing could
  // be unread.
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(5u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

// The feed's gain rises from the top of the bar's panel, inside the window.
TEST_F(Totem, AFeedsGainRisesOverTheBar) {
  open(LayerId::Totem);
  wait(0.5);
  press("btn_addexp2");
  settle();
  std::vector<Node*> gains;
  for (Node* child : scene().children()) {
    for (Node* part : child->children()) {
      const auto* digits = dynamic_cast<GlyphLabel*>(part);
      // The gain is known by a glyph label whose text starts with a colon. The count keeps a child
      // that holds two such labels from being listed twice.
      if (digits && digits->text().starts_with(":") && !std::ranges::count(gains, child)) gains.push_back(child);
    }
  }
  ASSERT_THAT(gains, testing::SizeIs(1));
  const Node* panel = shown<TotemLayer>()->node("bar_exp")->parent();
  // The gain is a direct child of the scene, so the panel's top is turned into world coordinates
  // before the two are compared.
  const engine::Point top = panel->toWorld(panel->size().at(anchor::top)), risen = gains[0]->position();
  EXPECT_EQ(risen.x, top.x);
  EXPECT_GE(risen.y, top.y);  // it has begun to rise
  EXPECT_TRUE((Rect{{}, Utility::getScreenSize()}).contains(risen));
}

TEST_F(Totem, FeedingClimbsToTheEighthLevelAndEvolvingPassesToTheNextType) {
  open(LayerId::Totem);
  wait(0.5);
  // Five feeds take the totem from the third level to the eighth, where the feeding panel gives
  // way to the price of evolving.
  for (int feed = 0; feed < 5; ++feed) {
    press("btn_addexp3");
    wait(3);
  }
  EXPECT_FALSE(isShown("layer_addexp"));
  EXPECT_EQ(textOf("lab_evo_price"), "x40000");
  // 25 are held and 4 are needed, so the evolve below is not short of this material.
  EXPECT_EQ(textOf("lab_itemname1"), "Whetstone 25/4");
  press("btn_evo");
  wait(3);
  EXPECT_EQ(textOf("lab_wizard_name"), "Eagle");
  EXPECT_EQ(textOf("lab_exp"), "0/1700");
  EXPECT_EQ(sent("wizard.upgrade"), 1u);
}

TEST_F(Totem, GoldFeedingStopsAtTheAllowanceAndWithoutOne) {
  // With {2} the gold feeds already counted use up the allowance; the empty list has no entry to
  // look up at all. Both must end in a disabled button.
  for (const std::vector<int>& allowance : {std::vector<int>{2}, std::vector<int>{}}) {
    open(LayerId::Totem);
    // Replaced after the opening and before the next wizard answer, so that the buttons are set
    // from this list.
    g_wizard_vGoldTimes = allowance;
    receive("wizard.getinfo");
    wait(0.5);
    EXPECT_FALSE(enabled("btn_addexp1")) << allowance.size();
    press("btn_addexp1");
    EXPECT_EQ(sent("wizard.addexp"), 0u);
    press("btn_close");
  }
}

TEST_F(Totem, ARefusedEvolveLetsThePlayerTryAgain) {
  openAtEvolve();
  // 50 of each material lets the press reach the server, which then refuses it; the count of two
  // requests at the end depends on this.
  receive("item.getnum", R"({"id": 10001, "num": 50})");
  receive("item.getnum", R"({"id": 10002, "num": 50})");
  for (int code : {8, 14}) {
    server.answerNext("wizard.upgrade", {{"ret", code}});
    press("btn_evo");
    clearPrompts();
    wait(0.5);
    EXPECT_TRUE(enabled("btn_evo")) << code;
  }
  EXPECT_EQ(sent("wizard.upgrade"), 2u);
}

TEST_F(Totem, AStepThatNeedsNoExperienceShowsAnEmptyBar) {
  // The step that the practice totem climbs to, needing nothing.
  folder.write("configXml/wizard.csv", "12,1,2,4,2000,10,4,0,0,40000,10001,4,10002,2,5,15,400,20,10,30,5,5,10,5,3\n");
  // The table is read again before the screen opens, so the step shown is the rewritten row.
  DataBase::readWizardConfig();
  open(LayerId::Totem);
  wait(0.5);
  EXPECT_EQ(textOf("lab_exp"), "420/0");
  const auto bars = sandbox::allShown<Progress>(nodeNamed("layer_addexp"));
  ASSERT_EQ(bars.size(), 1u);
  // 420 over 0 gives no usable ratio, so the bar has to fall back to 0 percent instead of
  // dividing.
  EXPECT_EQ(bars.front()->percentage(), 0);
}

TEST_F(Totem, AFeedThatReachesALevelWithoutAnOrbLightsNone) {
  // The eight orbs stand for levels 1 to 8, so 9 and 0 lie just past either end. The experience
  // text still has to follow the answer.
  for (const int level : {9, 0}) {
    open(LayerId::Totem);
    wait(0.5);
    server.answerNext("wizard.addexp", fmt::format(R"({{"wid": 12, "type": 1, "grade": 2, "level": {}, "exp": 20,
                                                       "goldnum": 3, "addexp": 200, "crit": 1}})",
                                                   level));
    press("btn_addexp2");
    wait(3);
    EXPECT_EQ(textOf("lab_exp"), "20/1300") << level;
    press("btn_close");
  }
}

TEST_F(Totem, GoldFeedsAtTheBottomOfTheRangeLeaveTheLargestAllowance) {
  g_wizard_vGoldTimes = {40};
  open(LayerId::Totem);
  wait(0.5);
  server.answerNext("wizard.addexp", R"({"wid": 12, "type": 1, "grade": 2, "level": 3, "exp": 20,
                                        "goldnum": -2147483648, "addexp": 200, "crit": 1})");
  press("btn_addexp2");
  wait(3);
  // 40 less -2147483648 is 2147483688, which is 41 more than an int holds. The allowance must stop
  // at 2147483647 and not wrap to a negative number.
  EXPECT_EQ(textOf("lab_addexp1_limit"), word("totemWord.plist", "gold_addexp_limit", 2147483647));
}

// The practice totem owns skills 1 (level 2, on set 1), 2 (on set 2) and 3, which is not equipped; its step allows
// level 3. The skill screen opens over the totem's, which has asked for the step.
class TotemSkills : public ByHand {
 protected:
  // The reputation opens the later sets. The totem screen comes first because the button to the
  // skills is on it.
  TotemSkills() {
    setVariables({{"repu", 1000000}, {"holywater", 500}});
    open(LayerId::Totem);
    press("btn_skill");
    wait(0.5);
  }

  // Sets count from 1 here and in the requests, while their nodes count from 0: equ_target0 is set
  // 1. An empty set gives 0.
  static int skillOn(int set) {
    const auto skill = client().wizard.getWizardSkillWithPos(set);
    return skill ? skill->id : 0;
  }
  static bool enabled(std::string_view name) {
    return shown<TotemSkillLayer>()->getTouch(nodeNamed(name))->getIsEnabled();
  }
};

TEST_F(TotemSkills, ASkillDroppedOnASetReplacesTheOneThereAndDraggedOffLeavesItEmpty) {
  carry("equ_icon_skill2", "equ_target0");
  EXPECT_EQ(lastRequest("wizard.equskill"), (sfs::Object{{"skillid", 3}, {"pos", 1}}));
  EXPECT_EQ(skillOn(1), 3);
  // The replaced skill is still owned; position 0 marks it as being on no set.
  EXPECT_EQ(client().wizard.getWizardSkillWithId(1)->pos, 0);

  // A skill slot is not a set, so letting go there takes skill 2 off. Set 1 must keep what it was
  // just given.
  carry("equ_target1", "equ_icon_skill5");
  EXPECT_EQ(lastRequest("wizard.unequskill"), (sfs::Object{{"skillid", 2}}));
  EXPECT_EQ(skillOn(2), 0);
  EXPECT_EQ(skillOn(1), 3);
}

// The skills come with an answer after the screen opens; its loader has read their icons, held or greyed, by then.
TEST_F(TotemSkills, TheLoaderReadsAheadTheIconOfEverySlot) {
  constexpr int slots = 8;
  std::vector<Node*> parts;
  for (int slot = 0; slot < slots; ++slot) {
    parts.push_back(nodeNamed(fmt::format("equ_icon_skill{}", slot)));
  }
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::TotemSkill, parts);
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(3u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

TEST_F(TotemSkills, ASkillAlreadyOnTheSetOrDroppedBackOnASetSendsNothing) {
  // The three drops differ: skill 1 onto its own set, skill 2 from its set onto another, and skill
  // 6, which is not owned, onto an empty set.
  carry("equ_icon_skill0", "equ_target0");
  carry("equ_target1", "equ_target2");
  carry("equ_icon_skill5", "equ_target2");
  EXPECT_EQ(sent("wizard.equskill"), 0u);
  EXPECT_EQ(sent("wizard.unequskill"), 0u);
  EXPECT_EQ(skillOn(1), 1);
  EXPECT_EQ(skillOn(2), 2);
}

TEST_F(TotemSkills, UpgradingRaisesTheLevelUpToTheTotemsLimit) {
  tap("btn_1");
  wait(0.2);
  // The fourth skill is not owned and so has no upgrade to offer.
  EXPECT_FALSE(isShown("btn_upgrade3"));
  press("btn_upgrade0");
  EXPECT_EQ(lastRequest("wizard.upskill"), (sfs::Object{{"skillid", 1}}));
  EXPECT_EQ(client().wizard.getWizardSkillWithId(1)->lv, 3);
  // Skill 1 went from level 2 to 3, the most this step allows, so its button goes dead while skill
  // 2 can still rise.
  EXPECT_FALSE(enabled("btn_upgrade0"));
  EXPECT_TRUE(enabled("btn_upgrade1"));
}

TEST_F(TotemSkills, TheLaterSetsWaitForTheirReputation) {
  setVariables({{"repu", 0}});
  // Closing and opening again makes the screen judge the sets by the new reputation.
  press("btn_close");
  press("btn_skill");
  wait(0.5);
  EXPECT_TRUE(isShown("equ_target0"));
  EXPECT_FALSE(isShown("equ_target1"));
  EXPECT_FALSE(isShown("equ_target2"));
}

}  // namespace

namespace {

// The practice server charges a feed of the step's kind, and counts only the gold ones against the day's allowance.
TEST_F(Totem, AFeedSpendsItsKindAndOnlyGoldCountsAgainstTheAllowance) {
  struct Feed {
    std::string_view button, currency;
    int price;
    bool countsAgainstTheAllowance;
  };
  open(LayerId::Totem);
  wait(0.5);
  for (const Feed& feed : {Feed{"btn_addexp2", "blueeng", 10, false}, Feed{"btn_addexp3", "redeng", 4, false},
                           Feed{"btn_addexp1", "gold", 2000, true}}) {
    // Both figures are taken anew for each feed, since the one before has already changed them.
    const int before = client().getMyIntVar(feed.currency);
    const std::string allowance = textOf("lab_addexp1_limit");
    press(std::string(feed.button));
    wait(3);
    EXPECT_EQ(before - client().getMyIntVar(feed.currency), feed.price) << feed.button;
    EXPECT_EQ(textOf("lab_addexp1_limit") != allowance, feed.countsAgainstTheAllowance) << feed.button;
  }
}

}  // namespace
