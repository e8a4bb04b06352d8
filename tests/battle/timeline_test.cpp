/*
 * Runs animation scripts on a small node tree and checks what they leave there. Scripts are built
 * as plist text and either loaded through the clip cache or parsed and run on the root at once.
 * The timeline tests queue clips that each leave one tagged child, so the number of children after
 * every quarter second tells when a clip has started. The remaining tests cover the action texts,
 * the cache, how repeated scripts treat existing nodes, and nodes that follow others.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "battle/scene/follow_nodes.h"
#include "battle/timeline/action_manage.h"
#include "battle/timeline/script_actions.h"
#include "platform/engine/drawable/glyph_label.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/particles.h"
#include "platform/engine/drawable/progress.h"
#include "tests/support/engine/plist_text.h"
#include "tests/support/ui/stage.h"
#include "ui/action/followers.h"
#include "ui/figure/action_sprite_set.h"

using testing::ElementsAre;

namespace {

using Keys = std::vector<std::pair<std::string_view, std::string_view>>;

// Names and values go into the XML unescaped, so they must not contain characters such as an
// ampersand or an angle bracket.
std::string entry(std::string_view name, const Keys& keys) {
  std::string text = fmt::format("<key>{}</key><dict>", name);
  for (const auto& [key, value] : keys) text += fmt::format("<key>{}</key><string>{}</string>", key, value);
  return text + "</dict>";
}

// The entry called "param" holds the settings of the clip itself rather than a script. Put in
// front of other entries, this one stops the clip from resetting the nodes it touches.
const std::string keeps = entry("param", {{"bolResetData", "0"}});

class Clips : public Stage {
 protected:
  Sprite* root = show(Sprite::create());

  // The cache goes by base name, so a test that wants a new clip must pick a file name it has not
  // used before.
  ActionAniPtr load(const std::string& path, const std::string& entries) {
    folder.write(path, plistText(entries));
    return EmhActionAniCache::sharedActionAniCache().addActionAniWithFile(path);
  }
  // Wraps the keys in a single entry and runs it directly on the root, past the clip cache.
  void run(const Keys& keys) {
    EmhActionScript::fromDictionary(engine::parsePlist(plistText(entry("only", keys)))["only"], false)
        .runScriptBy(*root);
  }
};

class Timeline : public Clips {
 protected:
  // Clips are queued for nodes below this root, which are looked up from it again when a step
  // runs.
  Timeline() { timeline().setRootNode(root); }

  /// A clip that leaves a child of that tag on its node.
  static ActionAniPtr marking(int tag, float time) {
    // The script has nothing but a tag: where the node has no such child yet, one is created.
    return std::make_shared<EmhActionAni>(
        std::vector{std::make_shared<const EmhActionScript>(EmhActionScript{.tag = tag})}, time);
  }
  /// The number of the root's children after each update, until the timeline has run out.
  std::vector<std::size_t> play() {
    // The update that reports the end adds no count. A step of 0.25 is exact in binary, so the
    // times add up without rounding.
    std::vector<std::size_t> counts;
    while (timeline().runActionAni(0.25f)) counts.push_back(root->childCount());
    return counts;
  }
};

}  // namespace

TEST_F(Timeline, AStepLastsUntilItsLongestClipIsOverAndOpeningOneStartsNothing) {
  // An empty timeline reports at once that it is over.
  EXPECT_FALSE(timeline().runActionAni(1));
  timeline().addCurrentAction(root, marking(1, 1), 0);
  timeline().addCurrentAction(root, marking(2, 0.2f), 0.5f);
  // Closes the step: clips added from here on wait until all those before are finished.
  timeline().proceed();
  timeline().addCurrentAction(root, marking(3, 0), 0);

  // The first update only opens the step, hence 0. The second starts the first clip and the third
  // the one delayed by 0.5. The count then stays at 2 until the clip of one second is over and the
  // next step has been opened; the eighth update starts the third clip.
  EXPECT_THAT(play(), ElementsAre(0, 1, 2, 2, 2, 2, 2, 3));
  // Children left from the first run would be counted again and hide when the clips start.
  root->removeAllChildren();
  timeline().replay();
  EXPECT_THAT(play(), ElementsAre(0, 1, 2, 2, 2, 2, 2, 3));
}

TEST_F(Timeline, NodesAreFoundAgainByTheirTags) {
  Node* limb = root->addChild(make<Node>(), 0, 7)->addChild(make<Node>(), 0, 8);
  timeline().addCurrentAction(limb, marking(1, 0), 0);
  timeline().addCurrentAction(root->addChild(make<Node>(), 0, 9), marking(2, 0), 0);
  // The scene is not below the root, so this clip of 100 seconds cannot be found again and has to
  // be dropped.
  timeline().addCurrentAction(&scene(), marking(3, 100), 0);

  // The nodes that were queued are gone. New ones with the same tags, 7 and then 8, must receive
  // the clip, which shows that the timeline keeps paths and not pointers.
  root->removeAllChildren();
  limb = root->addChild(make<Node>(), 0, 7)->addChild(make<Node>(), 0, 8);
  // One update opens the step and one starts the clips.
  EXPECT_EQ(play().size(), 2) << "a clip outside the root must not hold up the step";
  EXPECT_TRUE(limb->childByTag(1));
}

TEST_F(Clips, ActionTextsMoveANode) {
  struct Row {
    std::string_view text;
    double seconds;
    Point end;
  };
  // In the first row the unknown action is skipped and takes no time: 0.2 + 0.1 + 0.1 = 0.4. The
  // second repeats a pair of 0.2 seconds three times, giving 0.6 seconds and the offset (3, 6). A
  // missing coordinate, as in "moveTo:0.2,7", counts as 0.
  const Row table[] = {
      {"(sequence:(moveBy:0.2,10,0);(delayTime:0.1);(nonsense:1);(spawn:(moveBy:0.1,0,5);(hide:)))", 0.4, {10, 5}},
      {"(repeat:(sequence:(moveBy:0.1,1,0);(moveBy:0.1,0,2));3)", 0.6, {3, 6}},
      {"(easeIn:(moveBy:0.5,8,9);2)", 0.5, {8, 9}},
      {"(easeBounceOut:(jumpTo:0.3,4,6,50,2))", 0.3, {4, 6}},
      {"(bezierBy:0.2,7,3,100,100,-100,50)", 0.2, {7, 3}},
      {"(moveTo:0.2,7)", 0.2, {7, 0}},
      {"(place:2,1)", 0, {2, 1}},
  };
  for (const Row& row : table) {
    const Action action = creatAction(row.text);
    EXPECT_NEAR(action.duration(), row.seconds, 1e-5) << row.text;
    // Relative moves need a fresh start, or each row would add to the one before. The wait of one
    // second below outlasts the longest row.
    root->setPosition({});
    root->runAction(action);
    wait(1);
    EXPECT_LT(distance(root->position(), row.end), 0.01) << row.text;
  }
  // None of these gives an action: among them are texts without parentheses or without the colon,
  // and easings around an instant action or a whole sequence.
  for (std::string_view text : {"moveBy:1,2,3", "(show)", "(script:)", "(easeSineIn:(hide:))", "(animate:0,a.plist)",
                                "(easeIn:(sequence:(fadeIn:1);(fadeOut:1));2)", "(effectFrameWithFile:a.png,7)"}) {
    EXPECT_FALSE(creatAction(text)) << text;
  }
}

TEST_F(Clips, AClipWithoutParametersResetsItsNodeAndOneWithThemKeepsIt) {
  Sprite* limb = root->addChild(Sprite::create("images/shadow.png"), 3, 5);
  limb->setRotation(40);
  limb->addChild(make<Node>());
  // The script finds its node by tag 5. An opacity of 300 does not fit into a byte and wraps to
  // 300 - 256 = 44.
  const std::string script = entry("limb", {{"tag", "5"}, {"position", "4,6"}, {"opacity", "300"}});

  load("keeping.plist", keeps + script)->runAnimationBy(*root);
  EXPECT_EQ(std::tuple(limb->position(), limb->rotation(), limb->z(), limb->opacity(), limb->childCount()),
            std::tuple(Point{4, 6}, 40.f, 3, 44, 1u));

  const ActionAniPtr resetting = load("resetting.plist", script);
  resetting->runAnimationBy(*root);
  // Rotation, order, picture and children are all reset before the script's own position is
  // applied.
  EXPECT_EQ(std::tuple(limb->position(), limb->rotation(), limb->z(), limb->size(), limb->childCount()),
            std::tuple(Point{4, 6}, 0.f, 0, Size(), 0u));
  EXPECT_EQ(resetting->time(), 0);
  // Scripts are registered under the clip's base name and the entry's name, joined by an
  // underscore.
  EXPECT_EQ(EmhActionScriptCache::sharedActionScriptCache().getActionScriptTagByName("resetting_limb"), 5);
}

TEST_F(Clips, FilesAreCachedByTheirBaseNames) {
  const ActionAniPtr first = load("a/swing.plist", entry("param", {{"time", "1.5"}}));
  EXPECT_EQ(first->time(), 1.5f);
  // The other folder and the other time make no difference: the clip loaded first is returned.
  EXPECT_EQ(load("b/swing.plist", entry("param", {{"time", "9"}})), first);
  EXPECT_EQ(EmhActionAniCache::sharedActionAniCache().addActionAniWithFile("a/missing.plist"), nullptr);
}

TEST_F(Clips, AClipThatNamesItselfLoadsAndLoops) {
  // The name inside the action must not be followed while loading, or the clip would load itself
  // without end.
  const auto loop =
      load("loop.plist", keeps + entry("step", {{"action", "(sequence:(moveBy:0.5,1,0);(script:loop.plist))"}}));
  loop->runAnimationBy(*root);
  wait(1.8);
  // Each pass moves the node by 1 in 0.5 seconds, so 1.8 seconds give about 3.6. Anything above 3
  // proves that a fourth pass has begun.
  EXPECT_GT(root->x(), 3);
}

TEST_F(Clips, LabelsAndBarsAreUpdatedButNumbersAndParticlesReplaced) {
  for (std::string_view text : {"12", "34"}) {
    run({{"nodeType", "labelTTF"}, {"tag", "1"}, {"labelStr", text}});
    run({{"nodeType", "progressTimer"}, {"tag", "2"}, {"texturePath", "images/shadow.png"}, {"percentage", text}});
    run({{"nodeType", "labelAtlas"},
         {"tag", "3"},
         {"labelStr", text},
         {"texturePath", "others/spNumber.png"},
         {"labelWidth", "42"},
         {"labelHeight", "56"}});
    run({{"nodeType", "particeSystem"},
         {"tag", "4"},
         {"texturePath", "particle/UI-texiao/xue-1.plist"},
         {"visable", "0"}});
    // An unknown node type creates nothing, which is why four children are expected and not five.
    run({{"nodeType", "teapot"}, {"tag", "5"}});
  }
  ASSERT_EQ(root->childCount(), 4);
  EXPECT_EQ(root->childByTag<Label>(1)->text(), "34");
  EXPECT_EQ(root->childByTag<Progress>(2)->percentage(), 34);
  // Two digits of 42 by 56 each.
  EXPECT_EQ(root->childByTag<GlyphLabel>(3)->size(), (Size{84, 56}));
  EXPECT_FALSE(root->childByTag<Particles>(4)->emitting());
}

TEST_F(Clips, ARoleSetWearsTheLookOfItsFigure) {
  ActionRole* figure = root->addChild(make<ActionRole>(), 0, 0);
  figure->look = {.iCoatType = 2, .iCoatId = 14};
  for (std::string_view kind : {"ActionRoleSet", "ActionSpriteSet"}) {
    // The father tag 0 leads from the root to the figure. The set has no tag of its own and lands
    // on 0, so the second kind takes the place of the first and the count stays at 1.
    run({{"nodeType", kind},
         {"fatherTagArray", "0"},
         {"actSetPath", "fightScript/ActionSet/Coat_Action/Coat2_hit.plist"}});
    ASSERT_EQ(figure->childCount(), 1);
    // Only the role set takes the coat from the figure's look; the sprite set stays without one.
    EXPECT_EQ(figure->childByTag<ActionSpriteSet>(0)->current()->coatId(), kind == "ActionRoleSet" ? 14 : noLook);
  }
}

TEST_F(Clips, AFollowerSitsOnItsTargetOrOnTheSecondHead) {
  Node* figure = root->addChild(make<Node>(), 0, 0)->addChild(make<Node>(), 0, 0);
  figure->setPosition(100, 50);
  Sprite* head = figure->addChild(Sprite::create("images/shadow.png"), 0, 2);
  head->setPosition(5, 70);
  head->setRotation(30);
  head->setScale(2);
  head->setFlipX(true);
  Sprite* halo = root->addChild(Sprite::create());
  // The path leads through two nodes tagged 0 to a child tagged 1, which does not exist here. The
  // head tagged 2 is followed in its place.
  Utility::addFollowNode(halo, "0,0,1");

  moveFollowNodes();
  // The figure's place plus the head's: (100 + 5, 50 + 70). The horizontal flip is passed on as a
  // negative scale, hence -2.
  EXPECT_LT(distance(halo->position(), {105, 120}), 0.01);
  EXPECT_EQ(std::tuple(halo->rotation(), halo->scaleX(), halo->scaleY()), std::tuple(30.f, -2.f, 2.f));

  halo->removeFromParent();
  moveFollowNodes();
  // A follower without a parent is dropped at the next move, not at its removal.
  EXPECT_TRUE(vFollowNode().empty());
}
