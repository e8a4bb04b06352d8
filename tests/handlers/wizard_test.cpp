/*
 * Checks the totem's growth, its draws and its skills through replies and requests of the wizard
 * module. A reply may leave out what did not change, so the model must keep or default each value
 * by its own rule. The skill requests go further: their answers are empty, and the outcome has to
 * come from what was asked.
 */
#include "client/wizard/wizard.h"

#include "client/battle/battle.h"
#include "client/wizard/wizard_requests.h"
#include "tests/support/game/game.h"

namespace {

using testing::ElementsAre;
using testing::Field;

class WizardReplies : public SignedIn {
 protected:
  const WizardInfo& totem = client().wizard;
};

TEST_F(WizardReplies, FeedingRemembersWhereTheBarStoodAndADrawIsStoredBeforeItsMultiplier) {
  receive("wizard.getinfo", R"({"wid": 2, "level": 2, "exp": 150, "freetime": 900})");
  receive("wizard.addexp", R"({"wid": 3, "level": 3, "exp": 20, "addexp": 70})");
  // The level and experience from before the feeding, 2 and 150, are kept beside the new 3 and 20.
  EXPECT_EQ((std::vector{totem.prevLevel, totem.prevExp, totem.level, totem.exp}), (std::vector{2, 150, 3, 20}));
  // The multiplier counts as 1 when the reply omits it, while the free time of 900 is kept.
  EXPECT_EQ(totem.crit, 1);
  EXPECT_EQ(totem.freeTime, 900);

  receive("wizard.reward", R"({"crit": 3, "reward": {"id": 90018, "qty": 100}})");
  // The quantity sent already includes the multiplier, so 100 divided by 3 is stored as the whole
  // number 33; without one, the full 100 is stored.
  EXPECT_EQ(totem.reward.qty, 33);
  receive("wizard.reward", R"({"reward": {"id": 90018, "qty": 100}})");
  EXPECT_EQ(totem.reward.qty, 100);
  EXPECT_THAT(firedEvents(), ElementsAre("wizard_getinfo", "wizard_addexp", "wizard_reward", "wizard_reward"));
}

TEST_F(WizardReplies, SkillsAreKeptInOrderAndAFigureCanBeLookedAt) {
  receive("wizard.skillinfo", R"({"list": [{"id": 7}, {"id": 3}, {"id": 5, "pos": 2}]})");
  // The skills arrive as 7, 3, 5 and are sorted by id; the middle one is recognised by the pos 2
  // that only id 5 has.
  EXPECT_THAT(totem.skills,
              ElementsAre(Field(&WizardSkill::id, 3), Field(&WizardSkill::pos, 2), Field(&WizardSkill::id, 7)));
  receive("wizard.userinfo", R"({"hero": {"@": "fighter", "lv": 61}})");
  EXPECT_EQ(client().battle.shownHero.iLevel, 61);
  EXPECT_THAT(firedEvents(), ElementsAre("wizard_skillinfo", "show_roleinfo_2"));
}

TEST_F(WizardReplies, ASkillGoesWhereItWasAskedToAndRisesWhenAskedTo) {
  receive("wizard.skillinfo", R"({"list": [{"id": 1, "lv": 2, "pos": 1}, {"id": 2, "lv": 1, "pos": 0}]})");
  // Looks the skill up anew and returns a copy, so each call shows the state after the latest
  // answer.
  const auto skill = [this](int id) { return totem.getWizardSkillWithId(id).value(); };

  // The answer names neither skill nor place, so both must be remembered from the request.
  server.answerNext("wizard.equskill", "{}");
  WizardRequests::sendWizardEquSkill(2, 1);
  settle();
  EXPECT_EQ(skill(2).pos, 1);
  // Place 1 belonged to skill 1, which is moved out to 0 when skill 2 takes it.
  EXPECT_EQ(skill(1).pos, 0);

  server.answerNext("wizard.unequskill", "{}");
  WizardRequests::sendWizardUnequSkill(2);
  settle();
  EXPECT_EQ(skill(2).pos, 0);

  server.answerNext("wizard.upskill", "{}");
  WizardRequests::sendWizardUpSkill(1);
  settle();
  EXPECT_EQ(skill(1).lv, 3);
}

TEST_F(WizardReplies, Refusals) {
  expectRefusals({{"wizard.addexp", 27, "wizard_addexp_notenough"},
                  {"wizard.reward", 8, "use_fullbag"},
                  {"wizard.userinfo", 12, "manor_userinfo_err"}});
}

}  // namespace
