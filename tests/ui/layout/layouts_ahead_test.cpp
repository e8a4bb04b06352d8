#include "ui/layout/layouts_ahead.h"

#include <fmt/format.h>

#include <any>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/engine/drawable/label.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/resource/plist.h"
#include "platform/engine/resource/plist_digests.h"
#include "platform/engine/scene/director.h"
#include "tests/ui/hand_made_layouts.h"
#include "ui/layout/layout_form.h"
#include "ui/layout/ui_map.h"

namespace {

class LayoutAhead : public HandMadeLayouts {
 protected:
  /// A button named "btn", and that many more entries, named "node0" on.
  static std::string entries(int count) {
    std::string all = button("btn", 480, 320);
    for (int i = 0; i < count; ++i) all += layoutEntry("Layer", {{"var", fmt::format("node{}", i)}});
    return all;
  }
};

bool isFormed(std::string_view file) { return layout::isFormed(UIMap::contentsOf(file)); }

/// A frame's forming: it leaves more for the next, and by its end the one list is formed and the other not yet.
void expectAFrameForms(LayoutsAhead& ahead, std::initializer_list<std::string_view> formed,
                       std::initializer_list<std::string_view> waiting = {}) {
  EXPECT_FALSE(ahead.formNext());
  for (const std::string_view file : formed) EXPECT_TRUE(isFormed(file)) << file;
  for (const std::string_view file : waiting) EXPECT_FALSE(isFormed(file)) << file;
}

void waitForThePlistThread() {
  while (engine::readingPlistsAhead()) std::this_thread::yield();
}

TEST_F(LayoutAhead, ALargeLayoutIsWorthBuildingAheadUnlessSomethingInItMovesFromItsBuilding) {
  const std::string action = layoutEntry("Layer", {}, "",
                                         "<key>actions</key><array><string>RotateBy(1,90)</string></array>"
                                         "<key>runAction</key><string>Item 0</string>");
  folder.write("ui/small.map", layoutText(entries(20)));
  folder.write("ui/large.map", layoutText(entries(120)));
  folder.write("ui/turning.map", layoutText(entries(120) + action));
  folder.write("ui/field.map", layoutText(layoutEntry("TextInput", {{"wordString", "Name"}})));
  folder.write("ui/typing.map", layoutText(entries(120) + layoutEntry("MapLayer", {{"mapName", "field.map"}})));
  folder.write("ui/holder.map", layoutText(entries(5) + layoutEntry("MapLayer", {{"mapName", "large.map"}})));
  folder.write("ui/itself.map", layoutText(entries(5) + layoutEntry("MapLayer", {{"mapName", "itself.map"}})));
  const std::pair<std::string_view, bool> cases[] = {
      {"small.map", false}, {"large.map", true},   {"turning.map", false}, {"typing.map", false},
      {"holder.map", true}, {"itself.map", false}, {"missing.map", false}, {"", false},
  };
  for (const auto& [file, worth] : cases) EXPECT_EQ(isWorthBuildingAhead(file), worth) << file;
}

// What the loader's frame would read into a form, the thread that parses the file has read already; a layout that
// was not read ahead is formed as before.
TEST_F(LayoutAhead, ALayoutReadAheadIsFormedByTheThreadThatParsesIt) {
  folder.write("ui/ahead.map", layoutText(entries(3)));
  folder.write("ui/late.map", layoutText(entries(2)));
  LayoutsAhead ahead;
  ahead.add("ahead.map");
  waitForThePlistThread();
  const auto contents = UIMap::contentsOf("ahead.map");
  ASSERT_FALSE(layout::isFormed(contents));
  const std::any digest = engine::takeDigest(*contents);
  const auto* formed = std::any_cast<std::shared_ptr<const layout::LayoutFile>>(&digest);
  ASSERT_TRUE(formed && *formed);
  EXPECT_EQ((*formed)->graph.children.size(), 4u);
  EXPECT_EQ((*formed)->namedNodes, 4u);

  // The loader's frame takes it rather than reading the file again.
  ahead.add("late.map");
  waitForThePlistThread();
  const auto late = UIMap::contentsOf("late.map");
  EXPECT_EQ(layout::formOf(late).graph.children.size(), 3u);
  EXPECT_FALSE(engine::takeDigest(*late).has_value()) << "taken by the form";
  // One formed on the main thread reads the same.
  EXPECT_EQ(layout::formOf(contents).namedNodes, 4u);
}

TEST_F(LayoutAhead, ATreeIsTakenOnceByTheFirstScreenOfItsFileWhileWhatItWasBuiltFromStaysTheSame) {
  const std::string file = writeLayout(entries(120));
  const auto screenOf = [&] { return UILayer::layerWithMapFile(file); };
  const auto tookTree = [](const UILayer& screen, const TreeBuiltAhead& ahead) {
    return !screen.children().empty() && screen.children().front() == ahead.tree();
  };

  TreeBuiltAhead ahead(file);
  ASSERT_NE(ahead.tree(), nullptr);
  EXPECT_FALSE(tookTree(*screenOf(), ahead)) << "taken before it was offered";
  const UIMap* tree = ahead.tree();
  ahead.offer();
  UILayer& screen = add<UILayer>();
  ASSERT_TRUE(screen.initLayerWithMapFile(file));
  EXPECT_EQ(screen.children().front(), tree);
  EXPECT_EQ(ahead.tree(), nullptr);
  // It answers touches as a screen built now would.
  screen.onTap("btn", note("btn"));
  frames(1);
  tap(screen.find("btn"));
  EXPECT_EQ(calls, std::vector<std::string>{"btn"});
  EXPECT_NE(screenOf()->children().front(), tree) << "taken twice";

  // A frame that came since, or a file read anew, would show in a screen built now.
  TreeBuiltAhead beforeASheet(file);
  engine::frameCache().add("coming.png", {});
  beforeASheet.offer();
  EXPECT_FALSE(tookTree(*screenOf(), beforeASheet));
  TreeBuiltAhead beforeAnUpdate(file);
  folder.write("ui/" + file, layoutText(entries(121)));
  engine::forgetCachedPlists();
  beforeAnUpdate.offer();
  const auto updated = screenOf();
  EXPECT_FALSE(tookTree(*updated, beforeAnUpdate));
  EXPECT_NE(updated->find("node120"), nullptr);
}

TEST_F(LayoutAhead, LayoutsAreFormedAShareAFrameWithWhatTheyNestAndTheirWordFilesAreParsedMeanwhile) {
  folder.write("word/en.lproj/testWord.plist", plistText("<key>hello</key><string>Hello</string>"));
  folder.write(
      "ui/inner.map",
      layoutText(layoutEntry("LabelTTF", {{"var", "lab"}, {"wordFile", "testWord.plist"}, {"wordKey", "hello"}})));
  folder.write("ui/outer.map", layoutText(entries(300) + layoutEntry("MapLayer", {{"mapName", "inner.map"}})));
  folder.write("ui/row.map", layoutText(entries(2)));
  LayoutsAhead ahead;
  ahead.add("outer.map");
  ahead.add("row.map");
  waitForThePlistThread();

  // The outer one is a frame's share alone; the frame after takes what it nests and the row together.
  expectAFrameForms(ahead, {"outer.map"}, {"inner.map"});
  EXPECT_FALSE(ahead.formNext()) << "a frame that formed one is done";
  frames(1);
  expectAFrameForms(ahead, {"inner.map", "row.map"});
  frames(1);
  EXPECT_TRUE(ahead.formNext());

  // The words were parsed before the label was built, from the file as it was then.
  waitForThePlistThread();
  folder.write("word/en.lproj/testWord.plist", plistText("<key>hello</key><string>Changed</string>"));
  EXPECT_EQ(UILayer::layerWithMapFile("inner.map")->node<Label>("lab")->text(), "Hello");

  // Of two layouts that would go past a frame's share together, the second waits for the next frame, which the row
  // after it joins.
  folder.write("ui/first.map", layoutText(entries(150)));
  folder.write("ui/second.map", layoutText(entries(150)));
  folder.write("ui/tail.map", layoutText(entries(2)));
  LayoutsAhead large;
  for (const std::string_view file : {"first.map", "second.map", "tail.map"}) large.add(file);
  waitForThePlistThread();
  frames(1);
  expectAFrameForms(large, {"first.map"}, {"second.map"});
  frames(1);
  expectAFrameForms(large, {"second.map", "tail.map"});

  // What was formed before costs no frame.
  LayoutsAhead again;
  again.add("outer.map");
  EXPECT_TRUE(again.formNext());
}

}  // namespace
