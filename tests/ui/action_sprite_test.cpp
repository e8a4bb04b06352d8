/*
 * Plays figures from small action files that the tests write into a mounted folder, then checks
 * after a given time where the parts stand, what they show and how often the end call-back ran.
 * The helpers share their numbers: `write` sets the origin {80,40} and a length of 1 s, and `part`
 * lies at {100,50}, so a part starts at (20, -10). `create` counts ends in `ends`, with the scene
 * as the call-back's owner. Checks are timed to fall within a move, after it or past a round, so a
 * changed length or origin in the helpers shifts the expected values.
 */
#include "ui/figure/action_sprite.h"

#include <gmock/gmock.h>

#include "platform/engine/render/frame_cache.h"
#include "platform/engine/resource/plist.h"
#include "tests/support/engine/flat_picture.h"
#include "tests/support/engine/plist_text.h"
#include "tests/support/engine/running_scene.h"
#include "tests/support/engine/temp_folder.h"
#include "ui/figure/action_file.h"
#include "ui/figure/action_sprite_set.h"
#include "ui/figure/part_actions.h"
#include "ui/figure/preload.h"

namespace {

// The tag is more than a handle for the tests: coats and weapons choose the parts they dress by
// it, as 1 for the head, 3 for the body and 12 for `extra1`.
PlistText part(const char* tag, PlistText actions = array({})) {
  return dict({{"createMethod", dict({{"imageFile", "part.png"}})},
               {"initProperty", dict({{"pos", "{100,50}"}, {"tag", tag}})},
               {"frames", array({dict({{"during_time", "0.5"}, {"actions", actions}})})}});
}

class ActionSprites : public RunningScene {
 protected:
  // The members are made before this body runs, so the folder is there to be written to. Part 1 of
  // "step.act" goes from 20 to 30 in x during the first 0.5 s and stands still for the rest of the
  // second.
  ActionSprites() { write("step.act", array({part("1", array({"Dance()", "MoveBy(0.5,10,4)"}))})); }

  void write(const std::string& name, PlistText parts) {
    folder.write("action/" + name, dict({{"origin", "{80,40}"}, {"maxtime", "1"}, {"children", parts}}).file());
  }

  ActionSprite* create(const char* file) {
    ActionSprite* sprite = scene().addChild(ActionSprite::spriteWithActionFile(file));
    sprite->setPlayAniEndingCallFunC(scene(), [this] { ++ends; });
    return sprite;
  }

  /// A figure of `file` that has played for `lasting` seconds.
  ActionSprite* played(const char* file, PlayMode mode, double lasting) {
    ActionSprite* sprite = create(file);
    sprite->playAni(mode);
    seconds(lasting);
    return sprite;
  }

  /// The same of "step.act" written anew with a move back, as a new pack would bring it.
  ActionSprite* playedRewritten(PlayMode mode, double lasting) {
    write("step.act", array({part("1", array({"MoveBy(0.5,-10,0)"}))}));
    // Without this the file as it was first read could be used again, and the new move, from 20 to
    // 10 in x, would not show.
    engine::forgetCachedPlists();
    return played("step.act", mode, lasting);
  }

  void addFrames(std::initializer_list<std::string> names) {
    // All names share one flat picture, so tests tell these frames apart by `pictureName`, not by
    // texture.
    for (const std::string& name : names)
      engine::frameCache().add(name, {.texture = picture, .name = std::make_shared<const std::string>(name)});
  }

  /// The part's picture, or "" while it is hidden.
  static std::string shownBy(const Node* figure, int tag) {
    const auto* sprite = figure->childByTag<Sprite>(tag);
    return sprite->visible() ? sprite->pictureName() : "";
  }

  MountedFolder folder;
  engine::TexturePtr picture = addFlatPicture("images/part.png");
  int ends = 0;
};

TEST_F(ActionSprites, TheFilesYAxisPointsDownFromItsOrigin) {
  write("go.act", array({part("1", array({"MoveTo(0.5,10,20)"})), part("2", array({"MoveTo(0.5,{10,20})"})),
                         part("3", array({"MoveBy(0.5,3,4)"}))}));
  ActionSprite* sprite = create("go.act");
  EXPECT_EQ(sprite->childByTag(1)->position(), (Point{20, -10}));
  sprite->playAni(PlayMode::Once);
  // This is after the 0.5 s moves and before the round ends at 1 s, when a figure played `Once` is
  // taken away.
  seconds(0.75);
  // Two bare numbers are a place in the file: 10 - 80 = -70, and 40 - 20 = 20 with y turned over.
  // A point in braces is taken as it stands. A MoveBy has no origin to take off, and just its y is
  // turned: (20 + 3, -10 - 4).
  EXPECT_EQ(sprite->childByTag(1)->position(), (Point{-70, 20}));
  EXPECT_EQ(sprite->childByTag(2)->position(), (Point{10, 20}));
  EXPECT_EQ(sprite->childByTag(3)->position(), (Point{23, -14}));
}

// A file's moves are worked out once and copied for each figure made from it.
TEST_F(ActionSprites, FiguresOfOneFileMoveEachOnTheirOwnAndAFileWrittenAnewMovesAnew) {
  ActionSprite* first = played("step.act", PlayMode::Once, 0.6);
  ActionSprite* second = played("step.act", PlayMode::Once, 0.25);
  // The first figure has played for 0.85 s and its move is over. The second is 0.25 s into a move
  // of 0.5 s, so halfway, where a single frame more or less already shifts x; hence the wider
  // tolerance.
  EXPECT_NEAR(first->childByTag(1)->x(), 30, 0.01);
  EXPECT_NEAR(second->childByTag(1)->x(), 25, 0.5);

  EXPECT_NEAR(playedRewritten(PlayMode::Once, 0.6)->childByTag(1)->x(), 10, 0.01);
}

// The loop of a file's part is kept with the file, and each figure that plays it rewinds its own part between rounds.
TEST_F(ActionSprites, FiguresLoopingOneFileRewindEachTheirOwnPartAndAFileWrittenAnewLoopsAnew) {
  ActionSprite* first = played("step.act", PlayMode::Loop, 0.25);
  ActionSprite* second = create("step.act");
  second->playAni(PlayMode::Loop);
  second->childByTag(1)->setPosition({0, 0});  // its own part's start is set again as its next round begins
  seconds(1.35);
  // The first is 1.6 s in, so 0.6 s into its second round, with the move done. The second is 0.35
  // s into its second round: 20 + 10 * 0.35 / 0.5 = 27, which holds only if the round began at 20
  // and not where the part had been left.
  EXPECT_NEAR(first->childByTag(1)->x(), 30, 0.01);
  EXPECT_NEAR(second->childByTag(1)->x(), 27, 0.5);

  EXPECT_NEAR(playedRewritten(PlayMode::Loop, 1.6)->childByTag(1)->x(), 10, 0.01);
  // The first has now played for 3.2 s, so it is 0.2 s into its fourth round: 20 + 10 * 0.2 / 0.5
  // = 24. It keeps the old move although the file has changed under it.
  EXPECT_NEAR(first->childByTag(1)->x(), 24, 0.5);  // as it was read
}

TEST_F(ActionSprites, APartsFlipBookIsLookedForAgainByEachFigure) {
  write("book.act", array({part("1", array({"Animation(absent)"}))}));
  int misses = 0;
  engine::setMissListener([&](std::string_view) { ++misses; });
  create("book.act")->playAni(PlayMode::Once);
  const int byOne = misses;
  create("book.act")->playAni(PlayMode::Once);
  EXPECT_GT(byOne, 0);
  // How many names one figure tries is left open. What counts is that the second tries as many
  // again, so a miss is not remembered with the file.
  EXPECT_EQ(misses, 2 * byOne);
}

// A loader decodes a file's moves before the frame that builds its figures; a flip-book is still looked for by each.
TEST_F(ActionSprites, MovesDecodedAheadPlayAsTheyWouldHaveAndLeaveFlipBooksToTheFigures) {
  write("go.act", array({part("1", array({"MoveBy(0.5,10,0)"})), part("2", array({"Animation(absent)"}))}));
  int misses = 0;
  engine::setMissListener([&](std::string_view) { ++misses; });
  ActionFile::of("go.act")->decodeAnimations();
  // Decoding ahead must not look for the flip-book at all: its frames may not be loaded yet, and
  // the misses have to come from the figure that plays it.
  EXPECT_EQ(misses, 0);
  ActionSprite* sprite = create("go.act");
  sprite->playAni(PlayMode::Once);
  EXPECT_GT(misses, 0);
  seconds(0.6);
  EXPECT_NEAR(sprite->childByTag(1)->x(), 30, 0.01);
}

TEST_F(ActionSprites, AFrameLastsAsLongAsItsLongestActionAndClipPartsKeepTheirIndex) {
  // The first child is a clip and gets no node of its own, yet it keeps index 0, so the drawn
  // part's actions are found at index 1 and nothing is at index 2.
  write("slow.act", array({dict({{"createMethod", dict({{"createMethod", "1"}})}}), part("1", array({"Delay(2)"}))}));
  const ActionSprite* sprite = create("slow.act");
  EXPECT_EQ(sprite->childCount(), 1);
  // The 2 s of the delay and the frame's own 0.5 s add up; the file's length of 1 s does not cut
  // them short.
  EXPECT_NEAR(sprite->getActionDataWithIndex(1).duration(), 2.5, 0.001);
  EXPECT_FALSE(sprite->getActionDataWithIndex(2));
}

TEST_F(ActionSprites, EachModeEndsInItsOwnWay) {
  const Handle once = create("step.act"), hiding = create("step.act");
  const Handle twice = create("step.act"), looping = create("step.act");
  once->playAni(PlayMode::Once);
  // False as the last argument keeps the figure after its end, so that it can still be looked at;
  // `once` goes without it and is removed.
  hiding->playAni(PlayMode::OnceThenHide, 1, false);
  twice->playAni(PlayMode::Times, 2, false);
  looping->playAni(PlayMode::Loop);

  seconds(1.75);
  // The two single rounds ended at 1 s. The double one ends at 2 s, which brings the count to 3 at
  // the next check, and the loop never adds to it.
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(once);
  EXPECT_FALSE(hiding->visible());
  seconds(2);
  EXPECT_EQ(ends, 3);
  // Two rounds of a move by 10 still end at 30 and not at 40, as the part is set back to its start
  // between them.
  EXPECT_NEAR(twice->childByTag(1)->x(), 30, 0.01);
  EXPECT_NEAR(looping->childByTag(1)->x(), 30, 0.01);
}

TEST_F(ActionSprites, AnEndCallBackMayCloseEverythingAndNeverOutlivesItsOwner) {
  Node &screen = add(), &closed = add();
  ActionSprite* sprite = screen.addChild(ActionSprite::spriteWithActionFile("step.act"));
  // The call-back removes the figure's own parent, so the figure has to get through the end of its
  // play while it is being taken down.
  sprite->setPlayAniEndingCallFunC(screen, [&] { screen.removeFromParent(); });
  sprite->playAni(PlayMode::OnceThenHide);
  ActionSprite* orphan = create("step.act");
  orphan->setPlayAniEndingCallFunC(closed, [this] { ++ends; });
  orphan->playAni(PlayMode::Once);
  // The owner goes before the round ends, so the call-back must be dropped with it. It had also
  // replaced the one that `create` set, so `ends` stays 0 on both counts.
  closed.removeFromParent();

  seconds(1.1);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(scene().childCount(), 0);
}

TEST_F(ActionSprites, AMissingFileStillEndsSoThatNobodyWaitsForEver) {
  engine::setMissListener([](std::string_view) {});
  create("absent.act")->playAni(PlayMode::Once);
  // With no file there is no length to play, so the end comes within two frames rather than after
  // a second.
  frames(2);
  EXPECT_EQ(ends, 1);
}

TEST_F(ActionSprites, TheNextFileTakesThePlaceOfTheFirst) {
  ActionSprite* first = create("step.act");
  first->setPosition(7, 8);
  first->setNextAction("step.act", PlayMode::Loop, 1, 999);
  first->playAniDelay(0.5f, PlayMode::Once, true);
  EXPECT_FALSE(first->visible());
  // The delay of 0.5 s and one round of 1 s are over by now. The follower loops, so it is still
  // there to be found, under tag 999 and at the place of the first.
  seconds(2);
  ASSERT_EQ(scene().childCount(), 1);
  EXPECT_EQ(scene().childByTag(999)->position(), (Point{7, 8}));
}

TEST_F(ActionSprites, ACoatDressesTheTaggedPartsAndHidesThoseItLacks) {
  write("hero.act", array({part("1", array({"ChangeImage(npc-1-head2.png)"})), part("3"), part("10"), part("12")}));
  addFrames({"npc-5-head.png", "npc-5-head2.png", "npc-5-body.png", "npc-50-body.png", "npc-6-extra1.png"});
  ActionSprite* hero = create("hero.act");
  hero->changeCoat(5, true, noLook, true);
  // Coat 5 has a head but no picture for part 10, which keeps its own. The body comes from
  // "npc-50-body.png" although "npc-5-body.png" is there too, as the flags passed here ask for it.
  EXPECT_EQ(shownBy(hero, 1), "npc-5-head.png");
  EXPECT_EQ(shownBy(hero, 3), "npc-50-body.png");
  EXPECT_EQ(shownBy(hero, 10), "images/part.png");

  hero->playAni(PlayMode::Loop);
  seconds(1.5);
  // The file names "npc-1-head2.png", but the coat's number takes the place of the 1, so a change
  // of picture during play stays within the coat.
  EXPECT_EQ(shownBy(hero, 1), "npc-5-head2.png");
  // Coat 5 has no `extra1`, so part 12 is hidden, which `shownBy` gives as "". Coat 6 has one, and
  // the part comes back while the loop plays on.
  EXPECT_EQ(shownBy(hero, 12), "");
  hero->changeCoat(6);
  seconds(1);
  EXPECT_EQ(shownBy(hero, 12), "npc-6-extra1.png");
}

TEST_F(ActionSprites, WeaponsShareTheLookOfTheirSeriesAndABoxerWearsThem) {
  write("hero.act", array({part("6"), part("10")}));
  const struct {
    int coatType, weaponId, tag;
    // 2010 and 2115 show the pictures numbered 60 higher, while 2013 and 1000 show their own. Coat
    // type 2 holds the weapon in part 10 and type 1 in part 6, where weapon 1 leaves the bare hand
    // of coat 5.
    std::string picture;
  } cases[] = {{2, 2010, 10, "weapon2070-1.png"}, {2, 2115, 10, "weapon2175-1.png"}, {2, 2013, 10, "weapon2013-1.png"},
               {2, 1000, 10, "weapon1000-1.png"}, {1, 1003, 6, "weapon1003-1.png"},  {1, 1, 6, "npc-5-rhand.png"}};
  for (const auto& [coatType, weaponId, tag, expected] : cases) {
    addFrames({expected});
    ActionSprite* hero = create("hero.act");
    hero->changeWeapon(coatType, 5, weaponId);
    EXPECT_EQ(shownBy(hero, tag), expected);
  }
}

TEST_F(ActionSprites, AFigureLooksNormalAfterItsFlashEvenIfItWasStopped) {
  for (const char* flash : {"OppositionBg(0.3,1)", "OppositionBg(0.3,1,1)"}) {
    // Each flash gets a file of its own name, so the second row cannot be given the file read for
    // the first.
    const std::string file = std::string(flash) + ".act";
    write(file, array({part("1", array({flash}))}));
    ActionSprite* sprite = create(file.c_str());
    sprite->playAni(PlayMode::Once, 1, false);
    seconds(0.1);
    EXPECT_NE(sprite->childByTag<Sprite>(1)->texture(), picture) << flash;
    // Stopping at 0.1 s cuts the 0.3 s flash short, so nothing that waits for the flash to run out
    // would put the plain picture back unless stopping leaves that in place.
    sprite->stopAni();
    seconds(0.4);
    EXPECT_EQ(sprite->childByTag<Sprite>(1)->texture(), picture) << flash;
  }
}

TEST_F(ActionSprites, AnEffectReachesUpToTheBattlesBackground) {
  struct Battle : Node, InvertibleBackground {
    void battleBgOpposition(float time) override { invertedFor = time; }
    float invertedFor = 0;
  };
  auto& battle = add<Battle>();
  battle.setPosition(30, 0);
  Node* holder = &battle;
  // The three nodes between carry the marker tag without being an `InvertibleBackground`, so the
  // tag alone does not tell which node to invert.
  for (int level = 0; level < 3; ++level) holder = holder->addChild(make<Node>(), 0, Battle::markerTag);
  write("storm.act", array({part("1", array({"OppositionBg(0.25,5)", "FadeOutBg(0.5)"}))}));
  holder->addChild(ActionSprite::spriteWithActionFile("storm.act"))->playAni(PlayMode::Once);

  seconds(0.1);
  EXPECT_EQ(battle.invertedFor, 0.25f);
  // The second child is the cover of `FadeOutBg`. It has to match the scene's box even though the
  // battle itself lies 30 to the right, and it is gone once its 0.5 s are over.
  ASSERT_EQ(battle.childCount(), 2);
  EXPECT_EQ(battle.children().back()->worldBox(), scene().worldBox());
  seconds(0.5);
  EXPECT_EQ(battle.childCount(), 1);
}

TEST_F(ActionSprites, AFigureShakesTheScreenOnlyWhenItSaysHowOften) {
  for (const auto& [text, shakes] : {std::pair{"ShakeScreen(1,5,3)", true}, {"ShakeScreen(1,5)", false}}) {
    add().runAction(decodeActionFromString(text, {}));
    frames(2);
    // The scene itself is what moves. It has to be back at its origin after each row, or the text
    // without a count would seem to shake it as well.
    EXPECT_EQ(scene().x() > 0, shakes) << text;
    seconds(1);
    EXPECT_EQ(scene().position(), Point()) << text;
  }
}

TEST_F(ActionSprites, ASetPlaysItsMembersInTurnInOnePlaceAndOneLook) {
  addFrames({"npc-5-head.png"});
  const auto entry = dict({{"initProperty", dict({{"pos", "{7,8}"}})}}).parsed();
  auto* set = scene().addChild(ActionSpriteSet::actionSpriteSetWithArg({"step.act"}, entry));
  set->addActionSprite({"step.act", PlayMode::Times, 2});
  set->addActionSprite({"step.act", PlayMode::Loop});
  set->setCoat({.iCoatType = 2, .iCoatId = 5});
  set->playAni();

  // The members take 1 s, then 2 s for two rounds, then loop. At 2.5 s the second is playing; at
  // 5.5 s it is gone and the third stands alone in the set, at the set's place and in the coat
  // given once to the set.
  seconds(2.5);
  const Handle second = set->current();
  seconds(3);
  EXPECT_FALSE(second);
  ASSERT_EQ(set->childCount(), 1);
  EXPECT_EQ(set->childByTag(0)->position(), (Point{7, 8}));
  EXPECT_EQ(shownBy(set->current(), 1), "npc-5-head.png");
}

TEST_F(ActionSprites, FilesNameWhatTheyNeed) {
  const char* images = "npc-12-head.png,a7/npc-abc9-1.png,npc-xy-2.png,npc-12-body.png,pet-3-arm1.png";
  folder.write("action/duel.act", dict({{"images", images}}).file());
  // Numbers come from the piece after "npc-": "abc9" gives 9, "xy" has no digit and gives nothing,
  // and the second 12 is left out. The 7 of the folder is not taken, and the pet's 3 is found only
  // when pets are asked for.
  EXPECT_THAT(Utility::decodeActFile("duel.act", false), testing::ElementsAre(12, 9));
  EXPECT_THAT(Utility::decodeActFile("duel.act", true), testing::ElementsAre(3));

  const auto members = dict({{"a", dict({{"actFile", "run.act"}})}, {"b", dict({{"actFile", "wait.act"}})}});
  folder.write("set.plist", dict({{"hero", dict({{"actSpriteKeySet", "b,c,a,b"}, {"actSpriteSet", members}})}}).file());
  // The order is that of the key list "b,c,a,b", not of the members: "c" has no member and is
  // passed over, and the second "b" adds nothing.
  EXPECT_THAT(Utility::getActFiles("set.plist"), testing::ElementsAre("wait.act", "run.act"));
}

// A part's picture that no loader read ahead is read by a decoder thread, not where the figure is made: the part shows
// nothing until it is in, then lies and is cut as the file says. A part given another picture meanwhile keeps it.
TEST_F(ActionSprites, APartsPictureThatNothingReadAheadComesInOffTheMainThread) {
  ASSERT_TRUE(engine::writePng(plainImage(8, 6, {0, 0, 255, 255}), folder.write("images/glow.png", "")));
  const auto glowing = [](const char* tag, PlistText method) {
    return dict({{"createMethod", std::move(method)}, {"initProperty", dict({{"pos", "{100,50}"}, {"tag", tag}})}});
  };
  write("glow.act", array({glowing("1", dict({{"imageFile", "glow.png"}})),
                           glowing("2", dict({{"imageFile", "glow.png"}, {"textureRect", "{{0,0},{4,3}}"}})),
                           glowing("3", dict({{"imageFile", "glow.png"}}))}));
  // The cache counts files that were read on the spot, so an unchanged count at the end shows that
  // the picture came in by way of a decoder thread.
  const std::size_t readBefore = engine::textureCache().filesReadInPlace();

  ActionSprite* sprite = create("glow.act");
  auto* whole = sprite->childByTag<Sprite>(1);
  auto* cut = sprite->childByTag<Sprite>(2);
  auto* swapped = sprite->childByTag<Sprite>(3);
  for (const Sprite* part : {whole, cut, swapped}) {
    EXPECT_TRUE(part->pictureComing());
    // A part has its place from the start but no size until its picture is in.
    EXPECT_EQ(part->size(), Size());
    EXPECT_EQ(part->position(), (Point{20, -10}));
  }
  swapped->setFrame({.texture = picture, .name = std::make_shared<const std::string>("part.png")});
  while (whole->pictureComing() || cut->pictureComing()) frames(1);
  // The loop does not wait for the swapped part, so one more frame gives its dropped picture the
  // chance to turn up and overwrite the new one.
  frames(1);

  EXPECT_EQ(engine::textureCache().filesReadInPlace(), readBefore);
  EXPECT_EQ(whole->pictureName(), "images/glow.png");
  EXPECT_EQ(whole->size(), (Size{8, 6}));
  EXPECT_EQ(cut->size(), (Size{4, 3}));
  EXPECT_EQ(cut->textureRect(), (Rect{{0, 0}, {4, 3}}));
  EXPECT_EQ(swapped->pictureName(), "part.png");
  EXPECT_FALSE(swapped->pictureComing());
  EXPECT_EQ(whole->position(), (Point{20, -10}));

  // Read once, its size is known, and the next figure of the file has its parts at once.
  ActionSprite* again = create("glow.act");
  EXPECT_FALSE(again->childByTag<Sprite>(1)->pictureComing());
  EXPECT_EQ(again->childByTag<Sprite>(2)->size(), (Size{4, 3}));
}

}  // namespace
