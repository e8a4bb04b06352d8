/*
 * Opens the skill cards of heroes, coats, pets and totems and checks both what they print and
 * which requests their lock button sends. A test first puts the pet or coat, the lock count or the
 * diamonds into the model and queues the server's answer, since the tap that follows reads all of
 * them. It then opens a card with the position and slot of the skill, taps, and compares the last
 * request with the same two numbers. Refusals are read from the warning shown and from the absence
 * of a request.
 */
#include "client/bag/bag.h"
#include "client/items/skill_arguments.h"
#include "client/player/player.h"
#include "client/wizard/wizard.h"
#include "core/config/equipment.h"
#include "core/config/wizard_tables.h"
#include "screens/home/details/skill_card.h"
#include "tests/support/game/game.h"
#include "tests/widgets/looks.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class SkillDetails : public SignedIn {
 protected:
  static constexpr int coatPos = position::coat(0), petPos = position::pet(0);

  void close() { tap("btn_close"); }
  // Answers the card's question only when `agree` is set. Locking a pet's skill is tapped without
  // it, while unlocking one and either change on a coat pass true.
  void tapLock(bool agree = false) {
    tap("btn_lock");
    if (agree) confirm();
    settle();
  }
  // A missing slot reads as -1, so that a request without the key cannot pass for slot 0. A
  // granted change also closes its card, and the prompts are cleared for the next case.
  void expectSent(std::string_view command, std::string_view positionKey, int position, int slot) {
    const sfs::Object request = lastRequest(command);
    EXPECT_EQ(request.getOr(positionKey, 0), position) << command;
    EXPECT_EQ(request.getOr("skpos", -1), slot) << command;
    EXPECT_FALSE(shown<SkillCard>()) << command;
    clearPrompts();
  }
};

TEST_F(SkillDetails, AHerosSkillShowsItsMasterAndThePartsThatHaveAText) {
  open(LayerId::SkillInfo, 3);
  EXPECT_EQ(textOf("lab_name"), "Fireball");
  EXPECT_THAT(markupOf(shown<SkillCard>()), HasSubstr("Effect: #fcb400Hurls fire at one foe.#ffffffCosts: "));
  EXPECT_THAT(picturesOf(nodeNamed("flag_skill_set")), Contains(HasSubstr("skillSet")));
  close();

  // A skill without a name still opens its card, with the label left empty.
  open(LayerId::SkillInfo, 41);
  EXPECT_EQ(textOf("lab_name"), "");
}

TEST_F(SkillDetails, ACoatsSkillShowsItsLaterStagesDimmedWithTheirLevels) {
  // The skill's own stage is bright and a later one dimmed, with the evolution that brings it. 81
  // has no later stage, and 28 leaves the scroll area empty, its text standing in a plain label.
  for (const auto& [skill, text] : std::vector<std::pair<int, std::string_view>>{
           {10, "#fde1baMightRaises strength.#605e38Might (from evolution 18)Raises strength."},
           {33, "#fde1baGuardRaises defence.#605e38Grace (from evolution 21)Raises agility."},
           {81, "#fde1baEvasionRaises dodge."},
           {28, ""}}) {
    open(LayerId::CoatEvoSkillInfo, CoatEvoSkillArg{.skill = skill, .coatPos = coatPos});
    EXPECT_EQ(markupOf(nodeNamed("scroll_bg")), text);
    if (text.empty()) EXPECT_THAT(texts(), Contains("Might\nRaises strength."));
    close();
  }
}

TEST_F(SkillDetails, EachLockOnACoatCostsMoreAndUnlockingIsFree) {
  g_coatevo_iLockDia = 20;
  // Two slots are locked already, so the third lock costs 20 * (2 + 1) = 60 diamonds: 59 are
  // refused and 60 are enough.
  model().bag.edit<EmhCoat>(coatPos, [](EmhCoat& coat) { coat.vEvoSkillLockList = {1, 0, 1}; });
  setVariables({{"diamond", 59}});
  open(LayerId::CoatEvoSkillInfo, CoatEvoSkillArg{.skill = 1, .slot = 1, .coatPos = coatPos});
  EXPECT_THAT(texts(), Contains("60"));
  tapLock(true);
  EXPECT_TRUE(server.received("coat.evolocksk").empty());
  clearPrompts();

  // The refusal left the card open, so the same card is tapped again.
  setVariables({{"diamond", 60}});
  server.answerNext("coat.evolocksk", {{"ret", 1}});
  tapLock(true);
  expectSent("coat.evolocksk", "pos", coatPos, 1);

  setVariables({{"diamond", 0}});
  open(LayerId::CoatEvoSkillInfo, CoatEvoSkillArg{.skill = 1, .slot = 2, .coatPos = coatPos, .locked = true});
  EXPECT_EQ(textOf("lab_lock"), "Unlock");
  tapLock(true);
  expectSent("coat.evounlocksk", "pos", coatPos, 2);
}

TEST_F(SkillDetails, PetSkillsAreLockedAndUnlockedOnEitherTab) {
  struct Case {
    PetSkillKind kind;
    bool locked;
    std::string_view command;
  };
  for (const Case& each : {Case{PetSkillKind::Normal, false, "pet.locksk"},
                           {PetSkillKind::Normal, true, "pet.unlocksk"},
                           {PetSkillKind::Evolved, false, "pet1.evolocksk"},
                           {PetSkillKind::Evolved, true, "pet1.evounlocksk"}}) {
    // Set in each pass, so that no case depends on what the one before it left.
    model().player.tuneCounts.lock = 13;
    model().bag.edit<EmhPet>(petPos, [](EmhPet& pet) { pet.vEvoSkillList = {31, 32}; });
    server.answerNext(std::string(each.command), {{"ret", 1}});
    open(LayerId::PetSkillInfo,
         petSkillArg{each.kind == PetSkillKind::Evolved ? 31 : 27, 1, 1, each.locked, petPos, each.kind});
    EXPECT_NE(textOf("lab_name"), "");
    tapLock(each.locked);
    expectSent(each.command, "petpos", petPos, 1);
  }
}

TEST_F(SkillDetails, APetSkillStaysOpenWithoutEnoughLocksOrWhenItIsTheLastOpenOne) {
  model().bag.edit<EmhPet>(petPos, [](EmhPet& pet) {
    pet.iUpLevel = 9;
    pet.skillLocks = {true, true, true, true, true};
    // The 0 is an empty slot. Although unlocked, it does not count as an open skill, which makes
    // slot 1 the last open one.
    pet.vEvoSkillList = {31, 32, 0};
    pet.vEvoSkillLockList = {true, false, false};
  });
  // Slot 5 is the last open one here too, yet the warning is about the locks: their number is
  // checked first.
  model().player.tuneCounts.lock = 5;
  open(LayerId::PetSkillInfo, petSkillArg{.skill = 1, .slot = 5, .petPos = petPos});
  tapLock();
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "no_pet_skilllock"));
  clearPrompts();

  model().player.tuneCounts.lock = 14;
  tapLock();
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "petskill_alllock"));
  EXPECT_FALSE(shown<SkillCard>());
  clearPrompts();

  open(LayerId::PetSkillInfo, petSkillArg{.skill = 32, .slot = 1, .petPos = petPos, .kind = PetSkillKind::Evolved});
  tapLock();
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "petskill_alllock"));
  EXPECT_TRUE(server.received("pet.locksk").empty() && server.received("pet1.evolocksk").empty());
}

TEST_F(SkillDetails, NothingIsSentForAPetOrCoatThatAnotherHasReplacedMeanwhile) {
  model().player.tuneCounts.lock = 99;
  open(LayerId::PetSkillInfo, petSkillArg{.skill = 1, .petPos = petPos});
  // The position still holds a pet, but with another id, so the position alone does not identify
  // what the card was opened for.
  model().bag.edit(petPos, [](EmhItem& pet) { ++pet.iItemId; });
  tapLock();
  open(LayerId::CoatEvoSkillInfo, CoatEvoSkillArg{.skill = 1, .coatPos = coatPos});
  model().bag.bodyItems.clear();
  tapLock(true);
  EXPECT_TRUE(server.received("pet.locksk").empty() && server.received("coat.evolocksk").empty());
  EXPECT_FALSE(shown<SkillCard>());
}

TEST_F(SkillDetails, ATotemSkillWritesItsChanceShortlyAndTellsHowToLearnIt) {
  model().wizard.skills = {{.id = 1}};
  // The chance comes in hundredths of a percent and loses its trailing zeros: 1230 gives 12.3,
  // while 1205 keeps its inner zero as 12.05.
  for (const auto& [hundredths, text] :
       std::vector<std::pair<int, std::string>>{{1500, "15"}, {1230, "12.3"}, {1205, "12.05"}, {5, "0.05"}, {0, "0"}}) {
    open(LayerId::WizardSkillInfo,
         WizardSkillData{.skillId = 1, .level = 2, .firstEffect = hundredths, .secondEffect = 3});
    EXPECT_THAT(texts(),
                testing::ElementsAre("Skill", "Bear's Might Lv:2",
                                     "Has a " + text + "% chance to aid you in battle. Rounds that it lasts: 3"));
    close();
  }
  // Only skill 1 is in the wizard's list, so skill 2 shows how to learn it.
  open(LayerId::WizardSkillInfo, WizardSkillData{.skillId = 2, .level = 1});
  EXPECT_THAT(texts(), Contains("Raise the Eagle totem to learn it."));
}

}  // namespace
