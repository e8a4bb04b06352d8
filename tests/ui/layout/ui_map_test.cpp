/*
 * Writes small layout files, opens them as screens and checks the nodes that come out: their
 * places, scales, tiles, touch areas, texts and actions. A layout counts y downwards from its top
 * while nodes count upwards, so an entry at {10,20} is expected at (10, -20). The nodes hang below
 * the map, which is the screen's first child, and build() reaches through it to the single node of
 * a one-entry layout. Files are kept once read, so a test that rewrites one has to make the engine
 * forget them first.
 */
#include "ui/layout/ui_map.h"
#include "core/bridge/middle.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/resource/plist.h"
#include "tests/ui/hand_made_layouts.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/text/cursor_text_field.h"

namespace {

class LayoutFile : public HandMadeLayouts {
 protected:
  // The flag is global and one test sets it; resetting it here keeps it from reaching the next
  // test, even after a failure.
  ~LayoutFile() override { iPlatformType = false; }

  /// The one node of a layout.
  Node* build(std::string_view type, LayoutProperties properties, std::string_view children = "") {
    // The first child is the map and its children are the entries' nodes. An entry that yields no
    // node gives null.
    const auto nodes = open(layoutEntry(type, properties, children)).children().front()->children();
    return nodes.empty() ? nullptr : nodes.front();
  }
};

TEST_F(LayoutFile, NodesKeepTheirDistanceToTheWindowsEdges) {
  // The frame is 177 wider and 128 higher than the layout. Half of that is 88.5 by 64, and the odd
  // half point makes it 88 to the left and 89 to the right.
  engine::director().setFrameSize({1137, 768});
  const std::vector<Point> shifts{{0, 0},    {-88, 0}, {89, 0},    {0, 64},   {0, -64},
                                  {-88, 64}, {89, 64}, {-88, -64}, {89, -64}, {0, 0}};
  // The index is the offsetType itself. Types 0 and 9 leave the node where it is; 5 to 8 combine a
  // side with the top or bottom.
  for (std::size_t edges = 0; edges < shifts.size(); ++edges) {
    const Node* node = build("Layer", {{"pos", "{10,20}"}, {"offsetType", std::to_string(edges)}});
    EXPECT_EQ(node->position(), (Point{10, -20} + shifts[edges])) << edges;
  }
  // A text input ignores the type, which would have moved another node 89 to the right.
  EXPECT_EQ(build("TextInput", {{"pos", "{10,20}"}, {"offsetType", "2"}})->position(), (Point{10, -20}));
}

TEST_F(LayoutFile, WideAndNarrowDevicesTakeTheirOwnPosition) {
  const auto placeAmong = [&](std::string_view first, std::string_view second) {
    const auto choices = fmt::format("<array><string>{}</string><string>{}</string></array>", first, second);
    // The plain position is there to show that it is not used once a list of choices is given.
    return build("Layer", {{"pos", "{7,7}"}, {"pos_p", choices}})->position();
  };
  // A choice's first number says which kind of device it is for, and the last two are the
  // position. With the flag off, the choice that starts with 0 is taken.
  EXPECT_EQ(placeAmong("{0,0,10,20}", "{1,0,30,40}"), (Point{10, -20}));
  // No choice fits, and the node goes to the origin, not back to {7,7}.
  EXPECT_EQ(placeAmong("{1,0,10,20}", "{2,0,30,40}"), Point());
  iPlatformType = true;
  EXPECT_EQ(placeAmong("{0,0,10,20}", "{1,0,30,40}"), (Point{30, -40}));
  // The number decides, not the order in the list.
  EXPECT_EQ(placeAmong("{1,0,5,5}", "{0,0,9,9}"), (Point{5, -5}));
}

TEST_F(LayoutFile, ChildrenCountFromASpritesAnchorAndFromAnyOtherNodesTopLeft) {
  const std::string child = layoutEntry("Layer", {{"pos", "{1,2}"}, {"z", "-3"}});
  const Node* onSprite = build("Sprite", {{"imageFile", "box.png"}}, child)->children().front();
  // The box is 100 x 60 and its anchor is the centre, (50, 30); 1 to the right and 2 down from
  // there is (51, 28).
  EXPECT_EQ(onSprite->position(), (Point{51, 28}));
  EXPECT_EQ(onSprite->z(), -3);

  const Node* fill = build("ColorLayer", {{"size", "{200,100}"}, {"pos", "{300,300}"}, {"anchor", "{0,1}"}}, child);
  // The position is the lower-left corner. Anchored at its top left, the layer of height 100
  // reaches from -300 down to -400.
  EXPECT_EQ(fill->position(), (Point{300, -400}));
  // Counted from the top left of a layer 100 high: 100 - 2 = 98.
  EXPECT_EQ(fill->children().front()->position(), (Point{1, 98}));
  // Without an anchor the layer is centred on its point: 300 - 200 / 2 and -300 - 100 / 2.
  EXPECT_EQ(build("ColorLayer", {{"size", "{200,100}"}, {"pos", "{300,300}"}})->position(), (Point{200, -350}));
}

TEST_F(LayoutFile, EqualScalesAreIgnoredAndStretchingFillsTheWindow) {
  const auto scaleOf = [&](LayoutProperties properties) {
    const Node* node = build("Sprite", properties);
    return Point{node->scaleX(), node->scaleY()};
  };
  EXPECT_EQ(scaleOf({{"imageFile", "box.png"}, {"scaleX", "2"}, {"scaleY", "2"}}), (Point{1, 1}));
  // A scale for one axis sets the general one aside, so y stays at 1 and does not become 3.
  EXPECT_EQ(scaleOf({{"imageFile", "box.png"}, {"scaleX", "2"}, {"scale", "3"}}), (Point{2, 1}));
  // That isScaleX is present is enough, even with "0": the width becomes (960 + 40) / 100 = 10
  // times the box's, while y takes the general scale.
  EXPECT_EQ(scaleOf({{"imageFile", "box.png"}, {"scale", "3"}, {"isScaleX", "0"}, {"scaleOffset", "40"}}),
            (Point{10, 3}));
  // A picture that cannot be found is reported, and a report fails the test unless it is
  // collected.
  collectMisses();
  // Without a picture there is no width or height to stretch from, so the scale stays as it was.
  EXPECT_EQ(scaleOf({{"imageFile", "absent.png"}, {"isScaleX", "1"}, {"isScaleY", "1"}}), (Point{1, 1}));
}

TEST_F(LayoutFile, TilesCoverTheWindowUnlessTheyCouldNeverGetThere) {
  const auto tiles = build("Sprite", {{"imageFile", "box.png"}, {"pos", "{480,0}"}, {"isTileX", "1"}})->children();
  ASSERT_EQ(tiles.size(), 12);
  // Tiles are children of the box, whose own centre is at x = 50: the first copy is one box width
  // to its left, the last six to its right.
  EXPECT_EQ(tiles.front()->position(), (Point{-50, 0}));
  EXPECT_EQ(tiles.back()->position(), (Point{650, 0}));
  EXPECT_EQ(build("Sprite", {{"imageFile", "box.png"}, {"pos", "{0,320}"}, {"isTileY", "1"}})->childCount(), 13);

  // Tiles scaled to nothing would never add up to the window's width, so none are made; the same
  // holds below for a picture without a size.
  EXPECT_EQ(build("Sprite", {{"imageFile", "box.png"}, {"scale", "0"}, {"isTileX", "1"}})->childCount(), 0);
  // Turned by half a circle, the tiles would run away from the edge that they are meant to reach.
  EXPECT_EQ(build("Sprite", {{"imageFile", "box.png"}, {"rotation", "180"}, {"isTileY", "1"}})->childCount(), 0);
  collectMisses();
  EXPECT_EQ(build("Sprite", {{"imageFile", "absent.png"}, {"isTileX", "1"}, {"isTileY", "1"}})->childCount(), 0);
}

TEST_F(LayoutFile, SomeEntriesYieldNoNodeAndTakeTheirChildrenAlong) {
  const std::string child = button("child", 0, 0);
  // A plain Node, a sprite without a picture, a sprite with createMethod 2 and a nested map
  // without a name. The button inside them is never registered either.
  const UILayer& screen = open(layoutEntry("Node", {}, child) + layoutEntry("Sprite", {}, child) +
                               layoutEntry("Sprite", {{"imageFile", "box.png"}, {"createMethod", "2"}}, child) +
                               layoutEntry("MapLayer", {}, child));
  EXPECT_EQ(screen.children().front()->childCount(), 0);
  EXPECT_TRUE(screen.nodeVars().empty());
}

TEST_F(LayoutFile, ANestedLayoutIsAScreenOfItsOwnAndCannotIncludeItself) {
  // The two files name each other, so opening the first would go on for ever if a file already
  // being built were not passed over.
  folder.write("ui/a.map", layoutText(layoutEntry("MapLayer", {{"mapName", "b.map"}, {"var", "inner"}})));
  folder.write("ui/b.map", layoutText(layoutEntry("MapLayer", {{"mapName", "a.map"}}) + button("btn", 0, 0), 200, 100));
  const auto outer = UILayer::layerWithMapFile("a.map");
  // The nested screen is not entered among the outer one's variables, though its entry has a name.
  EXPECT_TRUE(outer->nodeVars().empty());
  const auto* inner = dynamic_cast<UILayer*>(outer->children().front()->children().front());
  ASSERT_NE(inner, nullptr);
  // The upper-left corner of a 200 x 100 layout centred in 960 x 640: (960 - 200) / 2 and (640 +
  // 100) / 2.
  EXPECT_EQ(inner->position(), (Point{380, 370}));
  // The button is the one node left, since the entry that leads back to the first file yields
  // none.
  EXPECT_EQ(inner->children().front()->children(), std::vector{inner->find("btn")});
}

TEST_F(LayoutFile, ItsSizeIsReadWithoutBuildingItAsBuildingGivesIt) {
  folder.write("ui/wide.map", layoutText(button("btn", 0, 0), 200, 100));
  folder.write("ui/tall.map", layoutText("", 10, 20));
  // This version has another size, so reading the size must look into the language folder just as
  // building does.
  folder.write("EN/ui/tall.map", layoutText("", 30, 400));
  for (const std::string_view file : {"wide.map", "tall.map"}) {
    EXPECT_EQ(UIMap::sizeOfFile(file), UILayer::layerWithMapFile(file)->size()) << file;
  }
  EXPECT_EQ(UIMap::sizeOfFile("tall.map"), (Size{30, 400}));
  EXPECT_EQ(UIMap::sizeOfFile("missing.map"), Size());
}

TEST_F(LayoutFile, TheLanguageFolderWinsAndTextsComeFromWordFiles) {
  folder.write("word/en.lproj/testWord.plist", plistText("<key>hello</key><string>Hello</string>"));
  // The general version is empty: if it were chosen, the label below would not be found.
  folder.write("ui/hello.map", layoutText(""));
  folder.write("EN/ui/hello.map", layoutText(layoutEntry("LabelTTF", {{"var", "lab"},
                                                                      {"wordFile", "testWord.plist"},
                                                                      {"wordKey", "hello"},
                                                                      {"dimensions", "{200,40}"},
                                                                      {"color", "{1,2,3,4}"}}) +
                                             layoutEntry("TextInput", {{"var", "input"}, {"wordString", "Name"}})));
  const auto screen = UILayer::layerWithMapFile("hello.map");
  const Label* label = screen->node<Label>("lab");
  EXPECT_EQ(label->text(), "Hello");
  EXPECT_EQ(label->size(), (Size{200, 40}));
  EXPECT_EQ(label->color(), (Color{1, 2, 3}));
  // The colour's fourth number becomes the opacity.
  EXPECT_EQ(label->opacity(), 4);
  // For an input the text is the hint shown in the empty field, not its content.
  EXPECT_EQ(screen->node<CursorTextField>("input")->placeholder(), "Name");
}

TEST_F(LayoutFile, RowsOfOneFileShowTheSameUntilTheFilesAreReadAnew) {
  const auto labelled = [](std::string_view text, std::string_view place) {
    return layoutText(layoutEntry(
        "LabelTTF",
        {{"var", "lab"}, {"createMethod", "1"}, {"wordString", text}, {"pos", place}, {"touchEnable", "1"}}));
  };
  folder.write("ui/row.map", labelled("First", "{10,20}"));
  // Two screens from one file: the second must match the first in text, place and touch area.
  const auto first = UILayer::layerWithMapFile("row.map");
  const auto again = UILayer::layerWithMapFile("row.map");
  for (const auto& row : {first.get(), again.get()}) {
    EXPECT_EQ(row->node<Label>("lab")->text(), "First");
    EXPECT_EQ(row->node("lab")->position(), (Point{10, -20}));
    EXPECT_EQ(row->touchAreas().size(), 1);
  }

  // As after an update.
  folder.write("ui/row.map", labelled("Second", "{30,40}"));
  // Without this the old contents would still be used, in spite of the new file.
  engine::forgetCachedPlists();
  const auto updated = UILayer::layerWithMapFile("row.map");
  EXPECT_EQ(updated->node<Label>("lab")->text(), "Second");
  EXPECT_EQ(updated->node("lab")->position(), (Point{30, -40}));
  // A screen that is already built keeps what it was built with.
  EXPECT_EQ(first->node<Label>("lab")->text(), "First");
}

TEST_F(LayoutFile, ATouchAreaMayBeAnotherRectangleOrACircle) {
  const UILayer& screen = open(
      layoutEntry(
          "Sprite",
          {{"imageFile", "box.png"}, {"pos", "{100,100}"}, {"touchEnable", "1"}, {"touchRect", "{-5,10,20,30}"}}) +
      layoutEntry("Sprite", {{"imageFile", "box.png"}, {"pos", "{300,100}"}, {"touchEnable", "1"}, {"radius", "20"}}));
  // The rectangle counts from the picture's lower-left corner, which is at (50, -130) for a box
  // centred at (100, -100), and upwards: 50 - 5 = 45 and -130 + 10 = -120.
  EXPECT_EQ(screen.touchAreas().front()->rect, (Rect{{45, -120}, {20, 30}}));
  // The circle's centre is at (300, 540) of the window, 640 - 100 up. A point exactly 20 away
  // still counts, one at 20.1 does not.
  EXPECT_NE(screen.getTouchWithPoint({320, 540}), nullptr);
  EXPECT_EQ(screen.getTouchWithPoint({320.1f, 540}), nullptr);
}

TEST_F(LayoutFile, AScrollingColourLayerStacksItsChildren) {
  const std::string page = layoutEntry("Sprite", {{"imageFile", "box.png"}, {"pos", "{9,9}"}});
  const auto* list = dynamic_cast<PagedScrollLayer*>(
      build("ColorLayer", {{"size", "{200,100}"}, {"scroll_flag", "1"}}, page + layoutEntry("Node", {}) + page));
  ASSERT_NE(list, nullptr);
  // The plain Node between the two pictures yields nothing and leaves no gap.
  EXPECT_EQ(list->getSubNodeCount(), 2);
  // Rows are stacked without regard to their own {9,9}: the second comes after the first one's 60
  // and a gap of 4.
  EXPECT_EQ(list->getSubNodeByIndex(1)->position(), (Point{0, -64}));
}

TEST_F(LayoutFile, AbsurdNumbersBuildEveryNodeAndUpsetNoSanitizer) {
  // Values at the limits of int and close to those of float, where adding, scaling or converting
  // overflows unless it is guarded.
  for (const std::string number : {"-1", "3e38", "-3e38", "2147483647", "-2147483648"}) {
    const std::string four = fmt::format("{{{0},{0},{0},{0}}}", number);
    std::map<std::string, std::string> values;
    for (const char* key : {"pos", "anchor", "size", "dimensions", "textureRect", "touchRect", "color"})
      values[key] = four;
    for (const char* key : {"scale", "fontSize", "offsetType", "scaleOffset", "tapEffectType"}) values[key] = number;
    for (const char* type : {"Sprite", "LabelTTF", "ColorLayer", "TextInput"}) {
      // One property at a time is absurd, so a failure names its culprit: 5 numbers, 4 types and
      // 12 keys make 240 screens.
      for (const auto& [key, value] : values) {
        UILayer& screen = open(layoutEntry(type, {{"imageFile", "box.png"},
                                                  {"var", "absurd"},
                                                  {"touchEnable", "1"},
                                                  {"isScaleX", "1"},
                                                  {"scroll_flag", "1"},
                                                  {key, value}}));
        EXPECT_NE(screen.find("absurd"), nullptr) << type << " " << key << " " << number;
        // The tap makes the screen search its touch areas, and the frame makes it update, with the
        // absurd numbers in place.
        tap(Point{1, 639});
        frames(1);
        screen.handleClose();
      }
    }
  }
}

TEST_F(LayoutFile, ANodeRunsTheActionThatItNames) {
  UILayer& screen = open(layoutEntry("Layer", {{"var", "turning"}}, "",
                                     "<key>actions</key><array><string>Hide()</string><string>RotateBy(0.5,90)</string>"
                                     "</array><key>runAction</key><string>Item 1</string>"));
  // Outlasts the turn of 0.5 seconds. That the node is still visible shows that Item 0, which
  // would hide it, was not run.
  seconds(1);
  EXPECT_FLOAT_EQ(screen.node("turning")->rotation(), 90);
  EXPECT_TRUE(screen.node("turning")->visible());
}

}  // namespace
