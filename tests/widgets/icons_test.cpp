/*
 * Checks the path from an item's id to what the player sees: picture file, name, coloured frame,
 * and then the icon, cell or head block built from them. Two fixtures are used: Icons needs only a
 * stage, while Cells runs signed in, since bag cells also judge the item against the player.
 * Pictures may be read off the main thread, so a widget can exist before its picture has a size.
 * Tests that read pictures or positions therefore wait first, and some act on purpose while the
 * picture is still on its way.
 */
#include "widgets/icons.h"

#include <algorithm>
#include <functional>

#include "client/amulet/amulet.h"
#include "client/items/item.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/clip_node.h"
#include "tests/support/game/game.h"
#include "tests/widgets/looks.h"
#include "widgets/badges.h"
#include "widgets/item_cells.h"
#include "widgets/item_pictures.h"
#include "widgets/name_plates.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

using namespace Utility;
using sandbox::allShown;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

using Icons = Stage;
using Cells = SignedIn;

// Builds an item of the given class and shares it. The id and name id are set before change runs,
// so a case only names the fields it cares about and could still override those two.
template <class Kind, class Change>
ItemRef item(int id, Change change) {
  Kind made;
  made.iItemId = id;
  made.setNameId(id);
  change(made);
  return shareItem(made);
}

TEST_F(Icons, IdsAtTheBordersOfEachRangeFindTheirPictureAndName) {
  struct Case {
    int id;
    std::string picture, name;
  };
  // Many rows stand at the two sides of a border, such as 9999 and 10000, or 51000 and 51001. An
  // empty name means that no name is known for the id. A path is built all the same, so a row here
  // does not prove that the picture exists: 9999 has a path, yet a later test expects no icon for
  // it. Different ids may also share one picture, as 457 and 480 do.
  const Case cases[] = {
      {1, "equ_icon_1", "Linen Dirk"},
      {10, "equ_icon_10", "Linen Shield"},
      {17, "equ_icon_17", "Shell Ring"},
      {200, "equ_icon_200", "Eternal Shield"},
      {201, "equ_icon_13", "Scout's Helm"},
      {235, "equ_icon_28", "Warden's Boots"},
      {441, "equ_icon_441", "Champion's Helm"},
      {447, "equ_icon_447", "Champion's Shield"},
      {448, "equ_icon_448", "Sentinel's "},
      {450, "equ_icon_90", "Sentinel's "},
      {451, "equ_icon_93", "Sentinel's Helm"},
      {452, "equ_icon_94", "Sentinel's Mail"},
      {457, "equ_icon_100", "Sentinel's Shield"},
      {480, "equ_icon_100", "Squire's "},
      {697, "equ_icon_180", "Warlord's Shield"},
      {700, "equ_icon_700", "Scout's Helm"},
      {711, "equ_icon_711", "Paladin's Helm"},
      {725, "equ_icon_715", "Sentinel's Boots"},
      {739, "equ_icon_719", "Tyrant's "},
      {740, "equ_icon_740", "Scout's "},
      {741, "equ_icon_741", "Scout's Helm"},
      {997, "equ_icon_747", "Tyrant's Shield"},
      {1000, "equ_icon_1000", "Scout's Helm"},
      {1001, "equ_icon_1001", "Iron Sword"},
      {1010, "equ_icon_1070", "Thunder Fists"},
      {1013, "equ_icon_1013", "Ember Grips"},
      {1015, "equ_icon_1075", "Falcon Spurs"},
      {9999, "equ_icon_9999", ""},
      {10000, "item_icon_0", ""},
      {10013, "item_icon_13", "Name Tag"},
      {10014, "item_icon_14_3", "Sapphire"},
      {10019, "item_icon_19_3", "Emerald"},
      {10020, "item_icon_20", "Iron Ore"},
      {19999, "item_icon_9999", ""},
      {20000, "coat_icon_0", ""},
      {20510, "coat_icon_51", ""},
      {29999, "coat_icon_9999", ""},
      {30000, "pet_icon_0", ""},
      {31005, "pet_icon_1005", "Elder Drake"},
      {39999, "pet_icon_9999", ""},
      {40000, "boxIcon/0", ""},
      {40018, "boxIcon/19", "Picnic Basket"},
      {40019, "boxIcon/6", "Festival Gift"},
      {42046, "boxIcon/6", "Starter's Chest"},
      {49999, "boxIcon/9999", ""},
      {50000, "hushenfu", ""},
      {51000, "hushenfu", ""},
      {51001, "boxIcon/11001", ""},
      {89999, "boxIcon/9999", ""},
      {90000, "bi-89999", ""},
      {90008, "jingshi", "Refining Stones"},
      {90010, "weizhi-1", "Unknown Curio"},
      {90011, "jinglianshi", "Clay Shard"},
      {90015, "bi-4", "Royal Relic"},
      {90019, "bi-8", "Blue Essence"},
      {90020, "boxIcon/10020", "Red Essence"},
      {90100, "glyphsIcon/item_icon_0", ""},
      {90105, "glyphsIcon/item_icon_5", "Glyph of Fury"},
      {90199, "glyphsIcon/item_icon_99", ""},
      {90200, "boxIcon/10200", ""},
  };
  for (const auto& [id, picture, name] : cases) {
    // The last argument matters to some props only: with 2, ids 10014 and 10019 get the picture
    // ending in _3, while 10013 and 10020 get no such ending.
    EXPECT_THAT(itemPicture(getItemType(id), id, 2), EndsWith(picture + ".png")) << id;
    EXPECT_EQ(getItemName(id), name) << id;
  }
  // specialPicture has its own numbering: for 90105 it counts to item_icon_4, where itemPicture
  // counts to item_icon_5.
  EXPECT_THAT(specialPicture(90020), EndsWith("icon_redeng.png"));
  EXPECT_THAT(specialPicture(90105), EndsWith("item_icon_4.png"));
}

TEST_F(Icons, FramesAreColouredByGradeSuitOrTheFamilyOfACoat) {
  const auto equipment = [](int quality, int suit = 0) {
    return item<EmhEquipment>(1001, [=](auto& made) { made.iQuality = quality, made.iSuitId = suit; });
  };
  const auto coat = [](int id, bool evolved = false) {
    return item<EmhCoat>(id, [=](auto& made) { made.isEvolve = evolved; });
  };
  // Grades 2 to 4 have a colour, while 1 and 5 have none. A suit wins over the grade, so grade 2
  // with suit 1 gets suit_mask.png and not the green frame. A coat goes by its id until it is
  // evolved: 20099 has no frame before and suit_mask.png after.
  const std::pair<ItemRef, std::string> cases[] = {
      {equipment(1), ""},
      {equipment(2), "suit_mask_green.png"},
      {equipment(3), "suit_mask_blue.png"},
      {equipment(4), "suit_mask_purple.png"},
      {equipment(5), ""},
      {equipment(2, 1), "suit_mask.png"},
      {coat(20046), "suit_mask_green.png"},
      {coat(20010), "suit_mask_green.png"},
      {coat(20002), "suit_mask_blue.png"},
      {coat(20080), "suit_mask_blue.png"},
      {coat(20043), "suit_mask_purple.png"},
      {coat(20081), "suit_mask_purple.png"},
      {coat(20051), "suit_mask_red.png"},
      {coat(20210), "suit_mask_red.png"},
      {coat(20099), ""},
      {coat(20099, true), "suit_mask.png"},
      {item<EmhPet>(30001, [](auto&) {}), ""},
      {item<EmhProp>(10014, [](auto&) {}), ""},
  };
  for (const auto& [thing, frame] : cases) {
    const std::string path = qualityFrame(*thing);
    // An item without a frame gives an empty path; npos + 1 is 0, so substr stays in range and
    // returns an empty name.
    EXPECT_EQ(path.substr(path.rfind('/') + 1), frame) << thing->iItemId;
  }
  // Amulet grades run one lower than those of equipment: green is 1 here and 2 there.
  for (const auto& [quality, frame] : std::initializer_list<std::pair<int, std::string>>{{0, ""},
                                                                                         {1, "suit_mask_green.png"},
                                                                                         {2, "suit_mask_blue.png"},
                                                                                         {3, "suit_mask_purple.png"},
                                                                                         {4, "suit_mask.png"},
                                                                                         {5, ""}}) {
    EXPECT_THAT(amuletFrame(quality), EndsWith(frame)) << quality;
    // Every string ends with an empty one, so the check above proves nothing for grades 0 and 5;
    // this one does.
    EXPECT_EQ(amuletFrame(quality).empty(), frame.empty()) << quality;
  }
}

TEST_F(Icons, EverythingThatTheSamplePackNamesHasAnIcon) {
  // The first element spells out std::pair so that the list's type can be deduced from it; the
  // others follow.
  for (const auto& [first, last] : {std::pair{1, 4100},
                                    {10000, 10100},
                                    {20000, 20300},
                                    {30000, 31100},
                                    {40000, 40100},
                                    {50000, 50100},
                                    {90000, 91004},
                                    {95000, 95000},
                                    {99888, 99999}}) {
    for (int id = first; id <= last; ++id) {
      // From 201 to 1000 a name may exist without a piece to draw: 448 is just "Sentinel's ", with
      // nothing after it. Numbers ending in 8, 9 or 0 are therefore skipped, as is the stretch
      // from 701 to 710. Thus 207 is checked and 208, 209 and 210 are not.
      const bool noSuchPiece = id > 200 && id <= 1000 && (id % 10 == 0 || id % 10 > 7 || (id > 700 && id < 711));
      if (!noSuchPiece && !getItemName(id).empty()) EXPECT_NE(createActivityItemIcon({.id = id}), nullptr) << id;
    }
  }
}

TEST_F(Icons, NumberedIconsExistOverTheirWholeRangeAndNowhereElse) {
  struct Range {
    // A plain function pointer, so the lambdas in the table must capture nothing. They fix the
    // extra arguments of creators that take more than the number.
    Owned<Sprite> (*create)(int);
    int first, last;
  };
  const Range ranges[] = {{createSkillIcon, 1, 40},
                          {[](int skill) { return createPetSkillIcon(skill, 3); }, 1, 28},
                          {createPetEvolveSkillIcon, 31, 106},
                          {createCoatEvolveSkillIcon, 1, 81},
                          {createLandIcon, 1, 4},
                          {createDiceIcon, 0, 6},
                          {[](int ride) { return createRideIcon(ride, 1); }, 0, 5},
                          {createExpendIcon, 1, 13},
                          {[](int grade) { return createSoulIcon(grade, true); }, 1, 7},
                          {[](int grade) { return createSoulIcon(grade, 1, 1, 1); }, 1, 7}};
  for (const auto& [create, first, last] : ranges) {
    // Starts one below the range and ends one above it, so both neighbours must give null. For the
    // dice, -1 and 7 are refused and 0 to 6 accepted.
    for (int number = first - 1; number <= last + 1; ++number) {
      EXPECT_EQ(create(number) != nullptr, number >= first && number <= last) << number << " of " << last;
    }
  }
}

// A head is drawn in lists of players, so an unknown one is a blank that lies and scales like the others.
TEST_F(Icons, WhatTheResourcesDoNotKnowHasNoIconOrABlankHeadAndIsNotReported) {
  // Includes ids such as 9999 and 29999, for which a picture path is built but no icon may come
  // back.
  for (const int id : {INT_MIN, -1, 0, 9999, 29999, 90009, INT_MAX}) {
    EXPECT_EQ(createActivityItemIcon({.id = id, .lv = 3}), nullptr) << id;
    EXPECT_EQ(createItemIcon(ItemKind::Equipment, id, id, 1), nullptr) << id;
    const Owned<Sprite> head = createCoatHeadIcon(id);
    ASSERT_NE(head, nullptr) << id;
    EXPECT_EQ(head->texture(), nullptr) << id;
    EXPECT_GT(head->height(), 0) << id;
  }
}

TEST_F(Icons, ANamePlateGrowsWithItsNameUntilTheNameHasToSlide) {
  Sprite* plate = show(createItemNameBg("Whetstone"));
  // The plate is the name's width plus 40, with the fraction cut off.
  EXPECT_EQ(plate->width(), std::trunc(shown<Label>()->width() + 40));
  EXPECT_EQ(shown<ClipNode>(), nullptr);

  plate = show(createItemNameBg("The Very Long Sword of Kings"));
  // The plate stops growing at 244. The longer name then lies in a clip node and slides instead.
  EXPECT_EQ(plate->width(), 244);
  const Label* name = shown<Label>();
  // A name 290 wide has 290 - 200 = 90 to travel. At 30 units a second that takes 3 seconds, so
  // the wait is 3.7 with the 0.7 allowed on top, and the name ends at 10 - 90 = -80.
  const float travel = std::trunc(name->width() - 200);
  wait(0.7 + travel / 30);
  EXPECT_NEAR(name->x(), 10 - travel, 0.1);
}

TEST_F(Icons, AHeadBlockTellsTheKindAndTheUpgrade) {
  // Once a pet has an evolve level, that level is shown and the upgrade is not: +1 here, although
  // iUpLevel is 2.
  const auto pet =
      item<EmhPet>(31005, [](auto& made) { made.iUpLevel = 2, made.isEvolve = true, made.iEvolveLevel = 1; });
  EXPECT_EQ(markupOf(createItemInfoIcon(*pet).get()), "#fcb400Elder Drake+1#ffffffType: #fcb400Pet");
  // Evolved, but with no evolve level set, so the upgrade of 2 is shown after all.
  const auto unranked = item<EmhPet>(30005, [](auto& made) { made.iUpLevel = 2, made.isEvolve = true; });
  EXPECT_EQ(markupOf(createItemInfoIcon(*unranked).get()),
            "#fcb400" + getItemName(30005) + "+2#ffffffType: #fcb400Pet");
  // Equipment names its kind in brackets and leaves its upgrade of 4 out of the text.
  const auto axe = item<EmhEquipment>(3015, [](auto& made) { made.iUpLevel = 4; });
  EXPECT_EQ(markupOf(createItemInfoIcon(*axe).get()), "#fcb400Giant's Bane#ffffffType: #fcb400Weapon(Axe)");
  // The second argument is a percentage on top of the value: 50 percent of 30 gives the (+15).
  EXPECT_EQ(markupOf(createAmuletLayer({.id = 90101, .attr = 1, .val = 30}, 50).get()),
            "#ffffffStrength#fcb400 +30 (+15)");
  EXPECT_THAT(picturesOf(createAmuletLayer({}, 0).get()), ElementsAre("diao1.png", "diao2.png"));
}

TEST_F(Cells, ABagCellShowsQualityWearabilityAndMarks) {
  struct Case {
    ItemRef item;
    std::vector<std::string> pictures, texts;
  };
  // Pictures are listed in the order they are drawn, with one lv-di2.png for each text. Level 75
  // goes without mask.png and level 76 gets it, but level is not the only ground, since 3001 is
  // masked at level 1. A count of 1 is not written, while 5 is. An evolved coat shows its evolve
  // level, +2, in place of the upgrade, +30.
  const Case cases[] = {
      {item<EmhEquipment>(13,
                          [](auto& made) { made.iType = 1, made.iQuality = 3, made.iLevel = 75, made.iUpLevel = 2; }),
       {"suit_mask_blue.png", "equ_icon_13.png", "lv-di2.png", "lv-di2.png"},
       {"lv75", "+2"}},
      {item<EmhEquipment>(231, [](auto& made) { made.iType = 1, made.iSuitId = 4, made.iLevel = 76; }),
       {"suit_mask.png", "equ_icon_23.png", "mask.png", "lv-di2.png"},
       {"lv76"}},
      {item<EmhEquipment>(3001, [](auto&) {}), {"equ_icon_3001.png", "mask.png", "lv-di2.png"}, {"lv1"}},
      {item<EmhProp>(10001, [](auto& made) { made.iNum = 1; }), {"item_icon_1.png", "mask.png"}, {}},
      {item<EmhProp>(10014, [](auto& made) { made.iNum = 5, made.iUpLevel = 2; }),
       {"item_icon_14_3.png", "mask.png", "lv-di2.png"},
       {"5"}},
      {item<EmhCoat>(20051, [](auto& made) { made.iUpLevel = 30; }),
       {"suit_mask_red.png", "coat_icon_51.png", "lv-di2.png"},
       {"+30"}},
      {item<EmhCoat>(20051, [](auto& made) { made.iUpLevel = 30, made.isEvolve = true, made.iEvolveLevel = 2; }),
       {"suit_mask.png", "coat_icon_51.png", "lv-di2.png"},
       {"+2"}},
      {nullptr, {}, {}},
  };
  Node* cell = show(make<Node>());
  // One cell serves all rows, so each call must first clear what the previous item left; the null
  // item at the end must leave the cell empty.
  for (const Case& row : cases) {
    createItemIconInBag(cell, row.item);
    waitForPictures(cell);
    EXPECT_EQ(picturesOf(cell), row.pictures);
    EXPECT_EQ(texts(cell), row.texts);
  }
}

// An icon that an answer names first is read off the main thread: its marks, count and level find their places once
// it is in, the same as those of one whose picture was in at once; and so does what a screen puts at the middle of
// an icon or beside it, or fits to a holder by the icon's width.
TEST_F(Cells, IconsLaidOutWhenTheirPictureComesLieAsThoseWhosePictureWasIn) {
  const auto prop = item<EmhProp>(10014, [](auto& made) { made.iNum = 5, made.iUpLevel = 2; });
  const auto coat = item<EmhCoat>(20051, [](auto& made) { made.iUpLevel = 30; });
  // Functions rather than finished nodes, because each widget is built twice: once while its
  // picture is still coming and once when it is in. Each names a picture that this test has not
  // used before, as otherwise there would be nothing to wait for.
  const std::function<Owned<Node>()> widgets[] = {
      [] { return createItemIcon(ItemKind::Equipment, 13, 0, 4); },
      [] { return createActivityItemIcon({.id = 10003, .lv = 2}); },
      [] { return createGetItem({.amount = 7, .id = 10007}, CountPlace::Right); },
      [] { return createGetItem({.amount = 7, .id = 10008}, CountPlace::Below); },
      [prop] {
        auto cell = make<Node>();
        createItemIconInBag(cell.get(), prop, {.showState = false});
        return cell;
      },
      [coat] {
        auto cell = make<Node>();
        createItemIconInBag(cell.get(), coat, {.showState = false});
        return cell;
      },
      [] {
        auto card = createItemIcon(ItemKind::Prop, 10044);
        addChildInCenterPos(card.get(), piece::text("3"));
        return card;
      },
      [] {
        auto stone = createItemIcon(ItemKind::Prop, 10009);
        refreshNodeWithString(stone.get(), " x1", 0, engine::color::white, piece::textSize);
        return stone;
      },
      [] {
        auto holder = make<Node>();
        holder->setSize({40, 40});
        addIconAcross(holder.get(), createSkillIcon(7));
        return holder;
      },
  };
  for (const auto& widget : widgets) {
    Node* coming = scene().addChild(widget());
    ASSERT_FALSE(allShown<Sprite>(coming).empty());
    // Read before the wait, which ends this state. If the picture had been in already, the
    // comparison below would compare two equal cases and prove nothing.
    const bool wasComing = std::ranges::any_of(allShown<Sprite>(coming), &Sprite::pictureComing);
    waitForPictures(coming);
    EXPECT_TRUE(wasComing) << layoutOf(*coming).front();
    // The second build finds the picture already read, so it is laid out at once and serves as the
    // measure for the first.
    EXPECT_EQ(layoutOf(*coming), layoutOf(*show(widget())));
  }
}

// A look asked for while an icon's picture is on its way is taken once it is in, in the order asked: a tint and an
// inversion are made of the picture, and the normal look asked for after grey ends it.
TEST_F(Cells, LooksAskedForWhileAnIconComesAreTakenOnceItIsIn) {
  // Three different ids, so that no icon finds its picture already read for another one.
  Sprite* tinted = scene().addChild(createItemIcon(ItemKind::Prop, 10053));
  Sprite* inverted = scene().addChild(createItemIcon(ItemKind::Prop, 10054));
  Sprite* restored = scene().addChild(createItemIcon(ItemKind::Prop, 10055));
  for (const Sprite* icon : {tinted, inverted, restored}) ASSERT_TRUE(icon->pictureComing());
  setSpriteColorTexture(tinted, {200, 0, 0});
  setSpriteOppositionTexture(inverted);
  // The order counts: taken the other way round, grey would come last and the icon would stay
  // grey.
  setSpriteGrayTexture(restored);
  setSpriteNormalTexture(restored);
  waitForPictures();

  // Asserted first, because the names below are read through these pointers.
  ASSERT_TRUE(tinted->texture() && inverted->texture());
  EXPECT_THAT(tinted->texture()->name(), testing::HasSubstr("_color200"));
  EXPECT_THAT(inverted->texture()->name(), EndsWith("_opposition"));
  EXPECT_FALSE(isSpriteGray(restored));
  EXPECT_EQ(restored->opacity(), 255);
}

// What waits for an icon's picture neither waits for ever on one that can't be read, nor undoes a move made meanwhile:
// a grid of a good and a damaged icon is laid out once both have settled, the damaged one empty; a child placed at the
// middle of an icon that comes finds its place there unless the screen moved it since.
TEST_F(Icons, WhatWaitsForIconsGoesOnPastOneThatCantBeReadAndKeepsMovesMadeMeanwhile) {
  // Written before createComing asks for it. The file exists but holds no picture, so the read
  // fails only when the loader gets to it.
  folder.write("images/broken/icon.png", "not a picture");
  Sprite* good = scene().addChild(createItemIcon(ItemKind::Prop, 10044));
  Sprite* damaged = scene().addChild(Sprite::createComing("images/broken/icon.png"));
  ASSERT_TRUE(good->pictureComing() && damaged->pictureComing());
  int laidOut = 0;
  // Called once for the whole group and not once for each picture, hence the single count expected
  // at the end.
  piece::whenAllIn({good, damaged}, [&laidOut] { ++laidOut; });

  // The icon has no size yet, so its middle is not known; both children wait for it, and only the
  // second is moved meanwhile.
  Node* centred = addChildInCenterPos(good, make<Node>());
  Node* moved = addChildInCenterPos(good, make<Node>());
  moved->setPosition(-30, 12);
  EXPECT_EQ(laidOut, 0);
  // A failed read also ends pictureComing, and that is what lets the group go on.
  ASSERT_TRUE(waitUntil([&] { return !good->pictureComing() && !damaged->pictureComing(); }));

  EXPECT_EQ(laidOut, 1);
  EXPECT_EQ(damaged->size(), Size());
  EXPECT_NE(good->size(), Size());
  // The middle is taken from the size that the icon has once its picture is in.
  EXPECT_EQ(centred->position(), good->size().centre());
  EXPECT_EQ(moved->position(), (Point{-30, 12}));
}

TEST_F(Cells, AnAmuletCellKeepsNothingOfTheAmuletBefore) {
  Node* cell = show(make<Node>());
  const Amulet fine{.icon = 1, .qua = 4, .lv = 6}, plain{.icon = 2, .qua = 1};
  createAmuletIconBag(cell, &fine);
  EXPECT_THAT(texts(cell), ElementsAre("+6"));
  // The plain amulet replaces the fine one without a wait in between, so pictures of the first
  // that arrive late must not turn up in the cell. Its grade 1 brings the green frame, and with no
  // level set the +6 has to go as well.
  createAmuletIconBag(cell, &plain);
  waitForPictures(cell);
  EXPECT_THAT(picturesOf(cell), ElementsAre("suit_mask_green.png", "item_icon_2.png"));
  // A null amulet empties the cell, frame included.
  createAmuletIconBag(cell, nullptr);
  EXPECT_THAT(picturesOf(cell), IsEmpty());
}

}  // namespace
