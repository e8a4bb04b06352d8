/*
 * Checks the panels that describe a hero: a player who was looked up, a fighter in battle and the
 * player's own values. Each test fills the model or a BattleHero, opens a panel and reads its
 * labels, pictures and figures back from the node tree. The model has to be set before the panel
 * is filled, because the tests change it and then fill the panel again to see the effect.
 */
#include "client/bag/bag.h"
#include "client/battle/battle_hero.h"
#include "client/henshin/henshin.h"
#include "client/player/player.h"
#include "client/player/system_buff.h"
#include "client/tour/tour.h"
#include "screens/home/details/role_info_layers.h"
#include "tests/support/game/game.h"
#include "tests/widgets/looks.h"
#include "ui/figure/action_sprite.h"

namespace {

using testing::ElementsAre;

// Starts with pet evolution switched on, so that a fighter's evolved pet skill can show; a test
// may switch it off again.
class HeroDetails : public SignedIn {
 protected:
  HeroDetails() { model().systemBuff.openPetEvolve = true; }

  // A fighter with gaps on purpose: -1 in vSkillList is an empty place, and only the last of the
  // three pet skills is set. Coat, pet and amulet each add something of their own to the panel.
  static BattleHero fighter() {
    BattleHero hero{.sName = "Brynja", .iLevel = 78, .iMaxHp = 19650, .iMaxAttack = 2290, .iMinAttack = 1775};
    hero.iCoatId = 20025;
    hero.iCoatLevel = 12;
    hero.iPetId = 30002;
    hero.iPetType = 1;
    hero.iPetLevel = 4;
    hero.petSkills = {0, 0, 1};
    hero.iPetEvoSkill1 = 31;
    hero.vSkillList = {3, -1, 7, -1, -1, -1};
    hero.iAmuletSkill = 9;
    hero.skillDefyList[1] = hero.skillDefyList[9] = true;
    return hero;
  }

  static std::vector<std::string> skillsShown() {
    std::vector<std::string> icons;
    for (int slot = 1; slot <= 12; ++slot) {
      // The first picture is the slot's own and is skipped, so an empty slot adds nothing. Each
      // slot must hold at least that one picture for begin() + 1 to be valid.
      const auto pictures = picturesOf(nodeNamed(fmt::format("sk{}", slot)));
      icons.insert(icons.end(), pictures.begin() + 1, pictures.end());
    }
    return icons;
  }
  // The hero and the pet each count as one figure.
  static std::size_t figuresShown() { return sandbox::allShown<ActionSprite>(nodeNamed("role_bg")).size(); }
};

TEST_F(HeroDetails, APlayerWhoWasLookedUpShowsWithRankLeagueAndRecord) {
  UserDetail user{.name = "Brynja", .lv = 78, .icon = 25, .titleid = 5, .leaname = "Night Watch"};
  user.wincnt = 1;
  user.totalcnt = 3;
  user.bre = 195;
  open(LayerId::RoleInfo, user);
  EXPECT_EQ(textOf("lab_name"), "Brynja");
  EXPECT_EQ(textOf("flag_breakDef"), "195");
  EXPECT_EQ(textOf("sp_junxian"), "Lieutenant");
  EXPECT_EQ(textOf("lab_faction"), "Night Watch");
  // One win in three fights, cut to two decimals.
  EXPECT_EQ(textOf("lab_win"), "33.33%");
  EXPECT_EQ(figuresShown(), 1);
}

TEST_F(HeroDetails, AFightersIconsCloseRanksAndItsPlatesNeedAnUpgradeLevel) {
  BattleHero hero = fighter();
  open(LayerId::RoleInfo2, hero);
  EXPECT_EQ(textOf("flag_attack"), "1775 ~ 2290");
  EXPECT_THAT(texts(nodeNamed("role_bg")), ElementsAre("+12", "+4"));
  // The skills 3 and 7 move together over the gap between them, followed by the pet's two and the
  // amulet's.
  EXPECT_THAT(skillsShown(), ElementsAre("skillIcon3.png", "skillIcon7.png", "petskill_icon_28_2.png",
                                         "petskill_icon_31.png", "skillIcon9.png"));
  // Picture numbers are one above the index in skillDefyList: 1 gives skillSet2 and 9 gives
  // skillSet10.
  EXPECT_THAT(picturesOf(nodeNamed("icon_defy")), testing::IsSupersetOf({"skillSet2.png", "skillSet10.png"}));
  tap({20, 20});
  ASSERT_FALSE(shown<RoleInfo2Layer>());

  model().systemBuff.openPetEvolve = false;
  hero.iCoatLevel = hero.iPetId = 0;
  // An evolution level alone earns the coat no plate, so with the upgrade level at 0 and no pet no
  // text remains.
  hero.iCoatEvoLevel = 2;
  open(LayerId::RoleInfo2, hero);
  EXPECT_EQ(figuresShown(), 1);
  EXPECT_EQ(textOf("role_bg"), "");
}

TEST_F(HeroDetails, RefillingThePanelPilesNothingUp) {
  model().tour.userTourInfo.currentHero = fighter();
  RoleInfo3Layer* panel = show(createScreen<RoleInfo3Layer>());
  panel->initLayerWithMyAtts();
  // The count after one filling is the measure: leftovers from any later filling would raise it.
  const std::size_t nodes = sandbox::visibleNodes(panel).size();

  panel->initLayer(fighter());
  // This panel leaves out the evolved pet skill, although the switch is on and RoleInfo2 shows it
  // for the same fighter.
  EXPECT_THAT(skillsShown(), testing::Not(testing::Contains("petskill_icon_31.png")));
  panel->initLayerWithMyAtts();
  // Filled twice in a row, so that a filling is also checked against one of its own kind.
  panel->initLayerWithMyAtts();
  EXPECT_EQ(sandbox::visibleNodes(panel).size(), nodes);
  EXPECT_EQ(figuresShown(), 2);
}

TEST_F(HeroDetails, ThePlayersOwnValuesShowWithoutACoatToo) {
  model().bag.bodyItems.clear();
  show(createScreen<RoleInfo3Layer>())->initLayerWithMyAtts();
  // Without worn items there is no figure to draw, but the values must still be filled in.
  EXPECT_EQ(figuresShown(), 0);
  EXPECT_EQ(textOf("flag_lv"), "75");
}

TEST_F(HeroDetails, ATransformationsBonusesStandBesideTheValuesWhileItLasts) {
  // Each pair is an attribute and its bonus: 11 adds 8 percent to the mana and 8 adds a flat 30 to
  // the defence.
  model().henshin.attrs = {{11, 8}, {8, 30}, {19, 5}, {0, 5}};
  RoleInfo3Layer* panel = show(createScreen<RoleInfo3Layer>());
  panel->initLayerWithMyAtts();
  const std::string mana = textOf("flag_sp"), defence = textOf("flag_defend");
  // The right edge of the value alone. Later the bonus is the last label and must end at the same
  // place, so the value moves left to make room.
  const float end = sandbox::allShown<Label>(nodeNamed("flag_sp")).back()->worldBox().maxX();

  // Only this variable makes the transformation count; the attributes set above had no effect on
  // the first filling.
  setVariables({{"icon2", 101}});
  panel->initLayerWithMyAtts();
  EXPECT_THAT(texts(nodeNamed("flag_sp")), ElementsAre(mana, " +8%"));
  EXPECT_THAT(texts(nodeNamed("flag_defend")), ElementsAre(defence, " +30"));
  EXPECT_FLOAT_EQ(sandbox::allShown<Label>(nodeNamed("flag_sp")).back()->worldBox().maxX(), end);
}

}  // namespace
