/*
 * Shows heroes, pets and riders and checks which pictures their parts wear, where they stand and
 * how long their attacks are delayed. Parts are found by tag below a figure, and the name of a
 * part's picture tells which coat, weapon or pet it was dressed with.
 */
#include "ui/figure/figures.h"

#include "platform/engine/render/frame_cache.h"
#include "tests/support/engine/plist_text.h"
#include "tests/support/ui/stage.h"
#include "ui/figure/figure_paths.h"

namespace {

using namespace Utility;

class Figures : public Stage {
 protected:
  // The figure must have a sprite under this tag.
  static std::string pictureOf(const Node* figure, int tag) { return figure->childByTag<Sprite>(tag)->pictureName(); }
  static bool isLoaded(std::string_view frame) { return engine::frameCache().find(frame) != nullptr; }
};

TEST_F(Figures, AHolderShowsOneLoopingFigureAtATime) {
  Node* holder = show(make<Node>());
  holder->setSize({200, 100});
  showFigure(holder, PetFigure{.petId = 7});
  const Node* hero =
      showFigure(holder, CoatFigure{.coatId = 12}, {.at = {0.5f, 0.2f}, .scale = 0.5f, .mirrored = true});
  // Long enough for an action that does not loop to run out, so that the action count below tells
  // something.
  wait(3);
  ASSERT_THAT(holder->children(), testing::ElementsAre(hero));
  // The place is a share of the holder's size: half of 200 and a fifth of 100.
  EXPECT_EQ(hero->position(), (Point{100, 20}));
  EXPECT_EQ(hero->scaleX(), -hero->scaleY());
  EXPECT_EQ(pictureOf(hero, partTag::head), "npc-12-head.png");
  EXPECT_GT(hero->childByTag(partTag::head)->actionCount(), 0);

  // A coat figure without an id shows nothing, but the holder is still emptied.
  EXPECT_FALSE(showFigure(holder, CoatFigure{}));
  EXPECT_EQ(holder->childCount(), 0);
}

TEST_F(Figures, EveryActionOfTheSampleHeroTakesACoatAndAWeaponOfItsClass) {
  for (int type = 1; type <= 4; ++type) {
    for (const char* action : {"wait", "run", "win", "attack", "skill", "kill", "hit", "block", "miss", "dead"}) {
      const auto hero = ActionSprite::spriteWithActionFile(fmt::format("{}-{}.act", action, type), false);
      hero->changeCoat(101);
      hero->changeWeapon(type, 101, type * 1000 + 10);
      EXPECT_EQ(pictureOf(hero.get(), partTag::body), "npc-101-body.png") << hero->fileName();
      // Class 1 carries its weapon in the right hand's part, the others in a part of its own.
      // Weapon 3010 of class 3, for example, is drawn with images/weapon3070-1.png.
      EXPECT_EQ(pictureOf(hero.get(), type == 1 ? partTag::rightHand : partTag::weapon),
                fmt::format("images/weapon{}070-1.png", type));
    }
  }
}

TEST_F(Figures, APetSkeletonLoadsTheSheetThatItWasDrawnWith) {
  // Asking for the path also loads the frames that the skeleton needs, and pet 3's skeleton uses
  // those of pet 5.
  EXPECT_EQ(getPetWaitActionPath(3), "pet-wait-3.act");
  EXPECT_TRUE(isLoaded("pet-5-head.png"));
  EXPECT_FALSE(isLoaded("pet-3-head.png"));
  // The coat decides the pictures: pet 3's skeleton dressed as pet 4.
  EXPECT_EQ(pictureOf(getPetWaitActWithCoat(3, 4, true).get(), 55), "pet-4-tail.png");
}

TEST_F(Figures, ARiderSitsLowerOnTheLastMount) {
  // Heights are shares of the mount's size: 0.7 for mount 0, 0.5 for mount 4.
  for (const auto& [mount, height] : {std::pair{0, 0.7f}, {4, 0.5f}}) {
    const auto ridden = createRiskUser(9, mount, true);
    const Node* rider = ridden->children().front();
    EXPECT_EQ(rider->position(), ridden->size().at({0.5f, height}));
    EXPECT_EQ(pictureOf(rider, partTag::head), "npc-9-head.png");
  }
}

TEST_F(Figures, AnAttackWithoutAnEntryHasNoDelay) {
  folder.write("fightScript/effect_delaytime.plist", dict({{"superkill2", dict({{"attack", "0.75"}})}}).file());
  // The file has an attack time under superkill2 and no entry for the skill, which therefore gets
  // 0.
  EXPECT_EQ(getKillAttDelayTime(2), 0.75f);
  EXPECT_EQ(getSkillAttDelayTime(2), 0);
}

}  // namespace
