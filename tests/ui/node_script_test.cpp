/*
 * Builds nodes from property-list scripts and scene maps written to a temporary folder, then
 * checks where the nodes land in the tree and what they look like. Most tests write a script with
 * run, which adds its entries below root, and find the results by tag or by a path of tags such as
 * "1,0". Others call the creating functions directly with parsed entries or load a map layer by
 * name. The pictures, the action file and the map files must be written before a script that names
 * them is run.
 */
#include "ui/script/node_script.h"

#include "core/node_geometry.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/scene/layer.h"
#include "tests/support/engine/flat_picture.h"
#include "tests/support/engine/plist_text.h"
#include "tests/support/engine/running_scene.h"
#include "tests/support/engine/temp_folder.h"
#include "ui/figure/action_sprite_set.h"
#include "ui/script/scene_files.h"
#include "ui/script/script_nodes.h"

namespace {

using namespace Utility;

// Makes an initProperty dictionary. The tag is what later entries and the checks use to find the
// node.
PlistText tagged(const char* tag, const char* position = "{0,0}") { return dict({{"tag", tag}, {"pos", position}}); }

class NodeScript : public RunningScene {
 protected:
  NodeScript() {
    // The size matters to placement: centred on {100,100}, this picture has its lower left corner
    // at {80,90}.
    addFlatPicture("rock.png", 40, 20);
    // The action lasts one second, which the set test relies on when it waits 1.1 seconds for the
    // figure to leave.
    folder.write("action/idle.act", dict({{"maxtime", "1"}}).file());
  }

  void run(const PlistText& script) {
    // The counter rises first, so the names run script1.plist, script2.plist and so on, and one
    // test's scripts do not overwrite each other.
    const std::string name = fmt::format("script{}.plist", ++scripts);
    folder.write(name, script.file());
    addChildFromScript(root, name);
  }

  /// "tree" has one placement and "grove" two; both stand on the layer "front" of a map of 960 x 640.
  void writeSceneMap() {
    addFlatPicture("ChessBoardRes/images/trees.png", 64, 64);
    // "tree" and "grove" name their placements, which stand beside them as entries of the same
    // dictionary. "right" has no scale on purpose; a later check expects it to come out as 0.
    const auto composites = dict({{"tree", dict({{"left", ""}})},
                                  {"grove", dict({{"left", ""}, {"right", ""}})},
                                  {"left", dict({{"pos", "{5,10}"}, {"scale", "1"}, {"filp", "3"}})},
                                  {"right", dict({{"pos", "{30,0}"}, {"filp", "4"}})}});
    // The sheet gives a foreign absolute path, while the picture was added under
    // ChessBoardRes/images, so only the file name can link them.
    folder.write("ChessBoardRes/sprite/wood.sprite", dict({{"imagePath", "C:/art/trees.png"},
                                                           {"clipData", dict({{"tree", "{0,16,32,48}"}})},
                                                           {"mapSpriteData", composites}})
                                                         .file());
    const auto standing = [](const char* composite, const char* tag) {
      return dict({{"spriteName", "wood"}, {"mapSpriteName", composite}, {"pos", "{100,40}"}, {"tag", tag}});
    };
    // "bush" is not among the composites, so the entry with tag 9 must produce no sprite.
    const auto front =
        dict({{"a", standing("tree", "7")}, {"b", standing("grove", "8")}, {"c", standing("bush", "9")}});
    // The grid of 30 by 20 cells of 32 gives 960 x 640. "front" is second in the name list, so its
    // layer gets tag 1.
    folder.write("wood.map", dict({{"mapInfo", dict({{"gridInfo", "{32,32,30,20}"}, {"layerNameArray", "sky,front"}})},
                                   {"mapLayers", dict({{"front", front}})}})
                                 .file());
  }

  MountedFolder folder;
  Node& root = add();
  int scripts = 0;
};

TEST_F(NodeScript, EarlyEntriesComeFirstSoOthersCanBePlacedByThem) {
  // "beside" and "inside" both refer to tag 1, yet the entry that makes it is written last. The
  // pre_ at the start of its key has it built first.
  run(dict(
      {{"beside", dict({{"type", "ColorLayer"},
                        {"initProperty", tagged("2")},
                        {"speOption", dict({{"tagArray", "1"}, {"offsetPos", "{1,2}"}})}})},
       {"inside",
        dict({{"spriteImage", "rock.png"}, {"isChild", "1"}, {"speOption", dict({{"tagArray", "1"}, {"z", "4"}})}})},
       {"pre_rock", dict({{"spriteImage", "rock.png"}, {"initProperty", tagged("1", "{100,100}")}})}}));
  ASSERT_EQ(root.childCount(), 2);
  // The offset counts from the rock's lower left corner: 100 - 20 + 1 = 81 and 100 - 10 + 2 = 92.
  EXPECT_EQ(root.childByTag(2)->position(), (Point{81, 92}));
  // The entry has no tag and gets 0. isChild puts it below the rock, so root counts two children,
  // not three.
  ASSERT_TRUE(getNodeByTag(&root, "1,0"));
  EXPECT_EQ(getNodeByTag(&root, "1,0")->z(), 4);
}

TEST_F(NodeScript, WhatCannotBePlacedIsLeftOut) {
  // Each entry after the first fails for its own reason: a tag already taken, a missing father,
  // target, file or node, or a type that is not built. None may stop the others or leave a node
  // behind.
  run(dict({{"first", dict({{"spriteImage", "rock.png"}, {"z", "3"}})},
            {"sameTag", dict({{"spriteImage", "rock.png"}})},
            {"noFather", dict({{"type", "LabelTTF"}, {"fatherTagArray", "5,5"}})},
            {"noTarget", dict({{"type", "LabelTTF"}, {"isChild", "1"}, {"speOption", dict({{"tagArray", "5"}})}})},
            {"noFile", dict({{"type", "ActionSprite"}})},
            {"noNode", dict({{"type", "initExistNode"}, {"tagArray", "5"}})},
            {"unknown", dict({{"type", "Touch"}})}}));
  ASSERT_EQ(root.childCount(), 1);
  // Both rocks default to tag 0. The z of 3 shows that the first one stayed and the second was
  // dropped.
  EXPECT_EQ(root.childByTag(0)->z(), 3);
}

TEST_F(NodeScript, LabelsHavePresetsAndCanBeChangedLater) {
  const auto label = [](const char* size, const char* color) {
    const auto made = createLabelTTFWithScript(dict({{"fontSize", size}, {"color", color}}).parsed());
    return std::pair(made->style().fontSize, made->color());
  };
  // Sizes of 0 and below and a plain colour number pick presets, while 24 and a braced colour are
  // taken as they are.
  EXPECT_EQ(label("-1", "2"), std::pair(13.f, Color{76, 191, 244}));
  EXPECT_EQ(label("0", ""), std::pair(10.f, Color{255, 255, 255}));
  EXPECT_EQ(label("24", "{12,34,56,255}"), std::pair(24.f, Color{12, 34, 56}));

  run(dict({{"make", dict({{"type", "LabelTTF"}, {"wordString", "Once"}, {"initProperty", tagged("1")}})},
            {"retell", dict({{"type", "initExistTTF"}, {"tagArray", "1"}, {"wordString", "Twice"}})},
            {"move", dict({{"type", "initExistNode"},
                           {"tagArray", "1"},
                           {"initProperty", dict({{"scaleX", "3"}, {"scale", "2"}, {"opacity", "9.5"}})},
                           {"actions", array({"Hide()"})},
                           {"runAction", "Item 0"}})}}));
  // Hiding is an action, so it needs a frame before the label turns invisible.
  frames(1);
  const auto* changed = root.childByTag<Label>(1);
  EXPECT_EQ(changed->text(), "Twice");
  EXPECT_EQ(changed->scaleX(), 2);
  EXPECT_EQ(changed->opacity(), 9);
  EXPECT_FALSE(changed->visible());
}

TEST_F(NodeScript, ASetReplacesItsNamesakeAndWearsTheLookThatIsPassedIn) {
  const auto entry = dict({{"type", "ActionSpriteSet"},
                           {"coat_type", "2"},
                           {"coat_id", "3"},
                           {"initProperty", tagged("0")},
                           {"actSpriteKeySet", "a"},
                           {"actSpriteSet", dict({{"a", dict({{"actFile", "idle.act"}})}})}});
  createNodeWithScript(root, entry.parsed());
  EXPECT_EQ(root.childByTag<ActionSpriteSet>(0)->current()->coatId(), 3);
  // The same entry again, with a look passed in: its coat 8 wins over the script's 3. The new set
  // takes the old one's place, unlike a plain script entry whose tag is taken.
  createNodeWithScript(root, entry.parsed(), FigureLook{.iCoatType = 2, .iCoatId = 8});
  ASSERT_EQ(root.childCount(), 1);
  EXPECT_EQ(root.childByTag<ActionSpriteSet>(0)->current()->coatId(), 8);
  // The action of one second has ended, so the figure is gone while the empty set stays.
  seconds(1.1);
  EXPECT_EQ(root.childByTag(0)->childCount(), 0);
}

TEST_F(NodeScript, AWeaponEffectThatHoldsItsOwnWeaponIsBuiltOnce) {
  const auto armed = dict({{"type", "ActionSprite"},
                           {"actFile", "idle.act"},
                           {"coat_id", "3"},
                           {"weapon_id", "2"},
                           {"initProperty", tagged("40")}});
  // The effect of weapon 2 carries weapon 2 itself, so building it without a stop would recurse
  // for ever. One level, "40,40", is allowed, and a third is not.
  folder.write("fightScript/weaponEffect/2.plist", dict({{"glow", armed}}).file());
  run(dict({{"hero", armed}}));
  EXPECT_TRUE(getNodeByTag(&root, "40,40"));
  EXPECT_FALSE(getNodeByTag(&root, "40,40,40"));
}

TEST_F(NodeScript, ASceneMapPlacesCompositesFromItsTopEdge) {
  writeSceneMap();
  const auto onTree = dict({{"desMapTag", "3"}, {"desLayerTag", "1"}, {"desTag", "7"}, {"z", "9"}});
  // The bird stands on a sprite of the map, so the map must be built first although its entry
  // comes second.
  run(dict({{"bird", dict({{"spriteImage", "rock.png"}, {"initProperty", tagged("50")}, {"speOption", onTree}})},
            {"wood", dict({{"type", "Layer"}, {"layerFile", "wood.map"}, {"initProperty", tagged("3")}})}}));

  const auto* tree = dynamic_cast<Sprite*>(getMapLayerSpriteWithTag("wood.map", "front", 7));
  ASSERT_TRUE(tree);
  // Heights in the map count down from its top edge: x = 100 + 5 and y = 640 - 40 - 10 = 590.
  EXPECT_EQ(tree->position(), (Point{105, 590}));
  EXPECT_EQ(tree->textureRect(), (Rect{{0, 16}, {32, 48}}));
  EXPECT_TRUE(tree->flipX() && tree->flipY());
  // The bird becomes a child of the map itself, not of the layer "front", but takes the tree's
  // position.
  EXPECT_EQ(getNodeByTag(&root, "3,50")->position(), tree->position());

  const Node* grove = getMapLayerSpriteWithTag("wood.map", "front", 8);
  EXPECT_EQ(grove->position(), tree->position());
  EXPECT_EQ(grove->children().at(1)->scaleX(), 0);
  EXPECT_FALSE(getMapLayerSpriteWithTag("wood.map", "front", 9));
}

TEST_F(NodeScript, AMapIsFoundByNameInItsFirstLivingLayer) {
  writeSceneMap();
  auto first = layerWithFile("wood.map");
  // The result is not kept, so this second map is destroyed at once. Its end must not make the
  // name lose the first map.
  layerWithFile("wood.map");
  EXPECT_EQ(getMapLayerWithName("wood.map", "front"), first->childByTag(1));
  EXPECT_FALSE(getMapLayerWithName("wood.map", "cellar"));

  // With the last living map gone, the name must find nothing rather than a dead layer, until a
  // new map is loaded.
  first.reset();
  EXPECT_FALSE(getMapLayerWithName("wood.map", "front"));
  const auto third = layerWithFile("wood.map");
  EXPECT_EQ(getMapLayerWithName("wood.map", "front"), third->childByTag(1));
}

}  // namespace
