/*
 * Builds actions from texts such as "MoveTo(0.1,10,20)" and checks what they do to a sprite in a
 * running scene. For most tests build() packs the texts into a property list and asks for the last
 * one, and after() runs the result to its end and hands back the sprite to look at. The later
 * tests go past these helpers: one decodes a list of items directly, one brings its own grammar
 * and table of words, and the last two check a tab's looks and the list of followers.
 */
#include "ui/action/action_text.h"

#include "core/split.h"
#include "core/text.h"
#include "platform/engine/drawable/sprite.h"
#include "tests/support/engine/flat_picture.h"
#include "tests/support/engine/plist_text.h"
#include "tests/support/engine/running_scene.h"
#include "tests/support/engine/temp_folder.h"
#include "ui/action/action_words.h"
#include "ui/action/followers.h"
#include "ui/action/tab_looks.h"

namespace {

using namespace Utility;

class ActionText : public RunningScene {
 protected:
  /// The last of the items.
  static Action build(std::initializer_list<PlistText> items) {
    // Items are named by their place from 0, so two texts make this "Item 1". At least one text is
    // needed, because the unsigned size() - 1 would wrap round on an empty list.
    const std::string last = fmt::format("Item {}", items.size() - 1);
    return runActionWithDirctData(dict({{"actions", array(items)}, {"runAction", last.c_str()}}).parsed());
  }

  static Sprite& after(const Action& action) {
    Sprite& sprite = add<Sprite>();
    sprite.runAction(action);
    // The extra tenth of a second carries the clock past the end, so that the final state is there
    // to check even for an action that takes no time, such as Place.
    seconds(action.duration() + 0.1);
    return sprite;
  }
};

TEST_F(ActionText, WordsReadTheirArguments) {
  EXPECT_EQ(after(build({"MoveTo(0.1,10,20)"})).position(), (Point{10, 20}));
  EXPECT_EQ(after(build({"MoveTo(0.1,{10,20})"})).position(), (Point{10, 20}));
  EXPECT_EQ(after(build({"Place({3,4})"})).position(), (Point{3, 4}));
  EXPECT_EQ(after(build({"ScaleTo(0.1,1.5)"})).scaleY(), 1.5f);
  EXPECT_EQ(after(build({"ScaleTo(0.1,1.5,0.5)"})).scaleY(), 0.5f);
  EXPECT_EQ(after(build({"SkewBy(0.1,5,6)"})).skew(), (Point{5, 6}));
  // The fraction is dropped, not rounded: 128.9 gives 128.
  EXPECT_EQ(after(build({"FadeTo(0.1,128.9)"})).opacity(), 128);
  EXPECT_EQ(after(build({"FadeToAll(0.1,30)"})).opacity(), 30);
  // Components left out of the text count as 0.
  EXPECT_EQ(after(build({"TintTo(0.1,9)"})).color(), (Color{9, 0, 0}));
  EXPECT_FALSE(after(build({"Hide()"})).visible());
}

TEST_F(ActionText, CompositesBuildTheItemsThatTheyName) {
  // Item 2 makes three moves of 100 in 1.5 seconds, and Item 1 takes one back in 0.5, hence 2
  // seconds and x = 200. Item 3 yields no action and Item 9 does not exist; the sequence passes
  // over both.
  const Action action = build({"MoveBy(0.5,100,0)", "Reverse(Item 0)", "Repeat(Item 0,3)", "RemoveSelf()",
                               "Sequence(Item 2,Item 3,Item 9,Item 1)"});
  EXPECT_NEAR(action.duration(), 2, 0.001);
  EXPECT_NEAR(after(action).x(), 200, 0.01);
}

TEST_F(ActionText, NonsenseMakesNothing) {
  // A word needs its brackets and its exact case. The last text is Item 0 itself, so it asks for
  // its own reverse.
  for (const char* text : {"", "Hide", "hide()", "RemoveSelf()", "Repeat(Item 9,3)", "Sequence()", "Reverse(Item 0)"}) {
    EXPECT_FALSE(build({text})) << text;
  }
  // The two items name each other, so building has to notice the circle and give up instead of
  // recursing without end.
  EXPECT_FALSE(build({"Spawn(Item 1)", "RepeatForever(Item 0)"}));
  EXPECT_FALSE(runActionWithDirctData(dict({{"actions", array({"Hide()"})}}).parsed()));
}

TEST_F(ActionText, ItemsThatDoubleEachOtherAreCutOff) {
  ActionList items{{"Item 0", "Delay", "Delay(1)"}};
  // Doubling 29 times would make the last item 2^29 seconds long, over 500 million, built from as
  // many delays. The limit below holds only if the building is cut short.
  for (int index = 1; index < 30; ++index) {
    items.push_back({fmt::format("Item {}", index), "Sequence", fmt::format("Sequence(Item {0},Item {0})", index - 1)});
  }
  EXPECT_LT(decodeStringToAction(items.back().text, items).duration(), 5000);
}

TEST_F(ActionText, AnotherGrammarCanNestTextsAndShareTheWords) {
  static constexpr ActionWord words[] = {
      {"moveBy", actionWord::moveBy}, {"repeat", [](const ActionCall& call) {
                                         // For the outer text the parts are the nested
                                         // "(repeat:(moveBy:0.1,5,0);2)" and the count "3". The
                                         // nested part goes back through call.nested(), which
                                         // reads it by the same grammar and words.
                                         const auto parts = splitStringSpecial(call.text());
                                         return actionWord::repeatOf(call.nested(parts.front()), toInt(parts.back()));
                                       }}};
  const auto spell = [](std::string_view text) {
    return ActionSpelling{getSubStr_endStr(text.substr(1), ":"), getSubStr(text, ":", ")")};
  };
  // 5 points, twice, three times over: 30.
  EXPECT_NEAR(after(buildAction({spell, words}, "(repeat:(repeat:(moveBy:0.1,5,0);2);3)")).x(), 30, 0.01);
}

TEST_F(ActionText, AnAnimationIsReadFromItsFileWhenFirstNamed) {
  const MountedFolder folder;
  // The first entry is the time that a picture stays, the rest are the pictures: two at 0.25
  // seconds last 0.5.
  folder.write("ani/spark.plist", dict({{"spark", array({"0.25", "fx/a.png", "fx/b.png"})}}).file());
  addFlatPicture("images/fx/a.png");
  const auto last = addFlatPicture("images/fx/b.png");
  const Action action = build({"Animation(spark)"});
  EXPECT_NEAR(action.duration(), 0.5, 0.001);
  EXPECT_EQ(after(action).texture(), last);
}

TEST_F(ActionText, ASelectedBagTabRisesInFrontAndGoesBack) {
  addFlatPicture("images/ui_bag/button-2.png");
  const auto resting = addFlatPicture("images/ui_bag/button-2-1.png");
  Node& panel = add();
  panel.setSize({100, 50});
  Sprite* tab = panel.addChild(Sprite::create(), 2, 2);

  ActionCallFun::selectedCallFun(tab);
  seconds(0.2);
  // The panel is 50 high, so the selected tab stands 3 above its top edge, and z 100 brings it in
  // front. Unselected, it returns to the edge and to the z of 2 that it was added with.
  EXPECT_EQ(std::pair(tab->y(), tab->z()), std::pair(53.f, 100));
  ActionCallFun::unselectedCallFun(tab);
  seconds(0.2);
  EXPECT_EQ(std::pair(tab->y(), tab->z()), std::pair(50.f, 2));
  EXPECT_EQ(tab->texture(), resting);
}

TEST_F(ActionText, AFollowerReplacesItsNamesakeAndThoseThatAreGone) {
  Node &first = add(), &second = add(), &gone = add();
  addFollowNode(&gone, "0,1");
  addFollowNode(&first, "0,2");
  // The last call has two entries to clear: "0,1", whose node has left the scene, and "0,2", which
  // the first node holds under the same name.
  gone.removeFromParent();
  addFollowNode(&second, "0,2");
  ASSERT_EQ(vFollowNode().size(), 1);
  EXPECT_EQ(vFollowNode()[0].node, &second);
}

}  // namespace
