/*
 * Builds items in code, opens their info pop-ups and checks layout, wording, comparison and
 * buttons. One sweep shows everything in catalogue() in ten button styles at three window sizes
 * and measures that it all fits. The other tests open single cards, and many read the text as
 * markup, where a colour is a # with six hex digits directly followed by the text it colours.
 * itemOf and fineEquipment make plain values, which shareItem turns into the references that the
 * pop-ups take. Cards opened only to be read are closed at once, so the next one is looked up on
 * its own.
 */
#include <fmt/ranges.h>

#include <algorithm>

#include "client/amulet/amulet.h"
#include "client/bag/bag.h"
#include "client/items/info_popups.h"
#include "client/player/system_buff.h"
#include "client/shop/shop.h"
#include "client/soul/soul.h"
#include "core/config/system.h"
#include "core/item_names.h"
#include "core/screen.h"
#include "platform/engine/render/texture_cache.h"
#include "screens/home/details/box_text.h"
#include "screens/home/details/detail_column.h"
#include "tests/support/game/game.h"
#include "tests/support/ui/cut_text.h"
#include "tests/widgets/looks.h"
#include "ui/list/scroll_list.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Item and icon share one id, and the name comes from the game's own table. The caller fills in
// whatever else its kind needs.
template <class Kind>
Kind itemOf(int id) {
  Kind item;
  item.iItemId = item.iIconId = id;
  item.sName = Utility::getItemName(id);
  return item;
}

/// Equipment with every section that equipment can have.
EmhEquipment fineEquipment(int id, int type) {
  auto piece = itemOf<EmhEquipment>(id);
  piece.iType = type;
  piece.iGold = 120;
  piece.iReq = 500;
  // Type 0 gets attribute 6 and the other types 8, both with 24. In the card of type 0 this joins
  // with the 36 of attribute 7 to "24 ~ 36", while a helm shows its 24 alone.
  piece.baseAtt = {{{type == 0 ? 6 : 8, 24}, {7, 36}}};
  piece.vRandomAtt = {{1, 5, 9}, {2, 6, 9}, {3, 7, 9}, {14, 8, 12}};
  piece.iEngraveAtt = 2;
  piece.gem = {{{10014, 2, 2, 21}, {1}, {0}}};
  piece.iSuitId = 25;
  piece.suitAtt = {{{1, 10}, {2, 20}, {3, 30}}};
  piece.iCoatId = 20025;
  piece.coatAtt = {3, 9};
  return piece;
}

/// The first and the last of each range of the catalogue, and each variety of every kind.
std::vector<ItemRef> catalogue() {
  std::vector<ItemRef> items;
  for (const auto& [id, type] : {std::pair{1001, 0}, {4020, 0}, {3, 1}, {200, 7}, {441, 1}}) {
    items.push_back(shareItem(fineEquipment(id, type)));
  }
  for (const int id : {10001, 10014, 10019, 10060}) items.push_back(shareItem(itemOf<EmhProp>(id)));
  for (const bool evolved : {false, true}) {
    auto coat = itemOf<EmhCoat>(evolved ? 20051 : 20001);
    // Derived from the item's id, so the two numbers cannot disagree.
    coat.iCoatId = coat.iItemId - itemId::firstCoat;
    coat.iSkill = coat.iWeaponType = 1;
    coat.vEvoSkillList = {1, 33, 81};
    auto pet = itemOf<EmhPet>(evolved ? 31014 : 30013);
    pet.iEnergy = 60;
    pet.skillCells = {1, 2, 3, 26, 27, 28};
    pet.vEvoSkillList = {31, 106};
    coat.isEvolve = pet.isEvolve = evolved;
    coat.iEvolveLevel = pet.iEvolveLevel = evolved ? 2 : 0;
    items.insert(items.end(), {shareItem(coat), shareItem(pet)});
  }
  for (const int type : {0, 1, 2, 11, 12, 13, 14, 20}) {
    // The remainder keeps the ids close together: type 14 becomes 40015, and type 20 wraps round
    // to 40001, the id of type 0.
    auto box = itemOf<EmhBox>(40001 + type % 20);
    box.iType = type;
    box.vBoxItemList = {{.id = type == 20 ? 101 : 10001, .num = 3}};
    box.iExpiry = 1'900'000'000;
    items.push_back(shareItem(box));
  }
  return items;
}

/// Inside the window, and every text of it read whole.
void expectInsideWindow(InfoPopup& popup) {
  // Each cut text is reported as its own failure, so one run names them all.
  for (const CutText& cut : cutTextUnder(popup)) ADD_FAILURE() << cut.describe();
  const Rect window = Utility::getScreenRect();
  // The card and its touch areas are measured in the card's own space and have to be converted to
  // the window's. The lists already answer in world coordinates.
  std::vector<Rect> parts{popup.nodeToWorld().apply(popup.getRect())};
  for (const ScrollList* list : sandbox::allShown<ScrollList>(&popup)) parts.push_back(list->worldBox());
  for (const TouchRect* area : popup.touchAreas()) parts.push_back(popup.nodeToWorld().apply(area->rect));
  for (const Rect& part : parts) {
    // For an upright rectangle two opposite corners are enough: if both lie inside the window, so
    // does the rest.
    EXPECT_TRUE(window.contains(part.origin) && window.contains({part.maxX(), part.maxY()}));
  }
}

// The parameter is the width and height of the window.
class ItemDetailsSweep : public Game, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(ItemDetailsSweep, EveryKindShowsWholeInEveryButtonStyleAndStaysInsideTheWindow) {
  signIn(Size(GetParam().first, GetParam().second));
  // Indexed by the numeric value of ItemButtons, so the order must follow that enum. The check
  // below adds one for the touch area that is not a button: style 1 has 3 buttons and therefore 4
  // areas.
  const std::array<std::size_t, 10> buttonCounts{0, 3, 1, 2, 0, 2, 3, 2, 1, 3};
  // Screens hang from their upper left corner, so a pop-up's parent is seldom at the origin.
  Node* screen = show(make<Node>());
  screen->setPosition(40, 600);

  for (const ItemRef& item : catalogue()) {
    // The other options vary with the style instead of in every combination: odd styles compare
    // with the worn item, and style 0 alone is viewed as an offer for reputation.
    for (std::size_t style = 0; style < buttonCounts.size(); ++style) {
      // Names the item and style in each failure, which the shared checks could not tell by
      // themselves.
      SCOPED_TRACE(fmt::format("item {} in style {}", item->iItemId, style));
      InfoPopup* popup = Utility::createItemInfoLayer(screen, item,
                                                      {.buttons = static_cast<ItemButtons>(style),
                                                       .compare = style % 2 == 1,
                                                       .reputationView = style == 0,
                                                       .evolvedAttributes = true});
      ASSERT_TRUE(popup);
      // A pet's column waits for its skill icons the first time.
      waitUntil([popup] { return !sandbox::allShown<DetailColumn>(popup).empty(); });
      expectInsideWindow(*popup);
      EXPECT_EQ(popup->touchAreas().size(), buttonCounts[style] + 1);
      EXPECT_THAT(texts(popup), testing::AllOf(Contains(item->sName), Not(Contains(HasSubstr("@")))));
      // A word that a number picks is not reported when it is missing: it is just empty.
      for (const Label* label : sandbox::allShown<Label>(popup)) EXPECT_NE(label->text(), "");
      // Built by code for each row of the table, and closed so between rows: what is under test is the card.
      popup->handleClose();
    }
    frames(1);
  }

  // As a link in the chat opens it: compared with what the player wears.
  receive("sys.checkitem", R"({"item": "@pet"})");
  ASSERT_TRUE(shown<InfoPopup>());
  expectInsideWindow(*shown<InfoPopup>());
}

INSTANTIATE_TEST_SUITE_P(Windows, ItemDetailsSweep,
                         testing::Values(std::pair{960, 640}, std::pair{1136, 640}, std::pair{1024, 768}));

class ItemDetails : public SignedIn {
 protected:
  template <class Kind>
  static std::string describe(const Kind& item, const ItemInfoOptions& options = {}) {
    return readAndClose(Utility::createItemInfoLayer(nullptr, shareItem(item), options));
  }
  static std::string readAndClose(InfoPopup* popup) {
    // Only the first list is read, so a compared item's panel would be left out. The text is
    // copied before the close takes the list away.
    const std::string text = markupOf(sandbox::allShown<ScrollList>(popup).front());
    // Built by code to be read, and closed so: what is under test is its text.
    popup->handleClose();
    return text;
  }
  // Finds a button by its caption in the word table rather than by node name. A missing caption is
  // recorded as a failure, but the test goes on.
  void tapWord(std::string_view key) {
    for (Label* label : sandbox::allShown<Label>()) {
      if (label->text() == word("btnWord.plist", key)) return tap(label);
    }
    ADD_FAILURE() << "no button " << key;
  }
  Callback note(std::string what) {
    // A handler that runs after its pop-up has gone is noted as "too late", so comparing the plain
    // names also proves that handlers run before the close.
    return Callback::unowned([this, what] { done.push_back(what + (shown<InfoPopup>() ? "" : " too late")); });
  }

  // What the handlers noted, in the order they ran.
  std::vector<std::string> done;
};

TEST_F(ItemDetails, AButtonRunsItsSlotsHandlerAndThenClosesThePopUpIfAskedTo) {
  const ItemRef sword = client().bag.getItemByPos(position::weapon(0));
  InfoPopup* popup = Utility::createItemInfoLayer(nullptr, sword, {.buttons = ItemButtons::Sell});
  // The sell button sits in the left slot. This handler must therefore never run, and its request
  // to close must have no effect.
  popup->setBtnCenterCallFunc(note("centre"), true);
  // With false the pop-up stays open after the tap, which is why it can be given another handler
  // below.
  popup->setBtnLeftCallFunc(note("left"), false);
  tap("btn_sell");
  frames(3);
  popup->setBtnLeftCallFunc(note("last"), true);
  tap("btn_sell");
  frames(3);
  EXPECT_THAT(done, ElementsAre("left", "last"));
  EXPECT_FALSE(shown<InfoPopup>());

  Utility::createItemInfoLayer(nullptr, sword);
  // A touch at the corner, away from the card, closes it.
  tap({20, 20});
  EXPECT_FALSE(shown<InfoPopup>());
}

// A pet's skill icons stand in rows by their height: pictures not read before are read by a decoder thread, and the
// column comes once they are in, laid out as one whose pictures were in at once.
TEST_F(ItemDetails, APetsSkillRowsAreReadOffTheMainThreadAndItsColumnLiesAsIfTheyWereIn) {
  auto pet = itemOf<EmhPet>(31014);
  // The skill numbers differ from those of the pets in catalogue(). Icons that had already been
  // read would let the column appear at once, and there would be no wait to test.
  pet.skillCells = {4, 5, 6, 7, 8};
  pet.isEvolve = true;
  pet.iEvolveLevel = 2;
  pet.vEvoSkillList = {40, 41};
  const ItemRef shared = shareItem(pet);
  const auto column = [](InfoPopup* popup) {
    const std::vector<DetailColumn*> columns = sandbox::allShown<DetailColumn>(popup);
    return columns.empty() ? nullptr : columns.front();
  };
  engine::textureCache().keepNamesReadInPlace();

  InfoPopup* coming = Utility::createItemInfoLayer(nullptr, shared);
  // Directly after opening, the card is there but its column is not.
  EXPECT_FALSE(column(coming));
  ASSERT_TRUE(waitUntil([&] {
    // The column is tested first, since there is none to search until the icons are in.
    return column(coming) && std::ranges::none_of(sandbox::allShown<Sprite>(column(coming)), &Sprite::pictureComing);
  }));
  EXPECT_THAT(engine::textureCache().namesReadInPlace(), testing::Each(Not(HasSubstr("petskill"))));
  EXPECT_THAT(picturesOf(column(coming)), testing::IsSupersetOf({"petskill_icon_8.png", "petskill_icon_41.png"}));
  // Kept as plain text because the card it describes is closed before the comparison.
  const std::vector<std::string> laidOut = layoutOf(*column(coming));
  coming->handleClose();
  frames(1);

  // By now the pictures have been read, so the column has to be there without any wait and lie
  // exactly as the one that came late.
  InfoPopup* atOnce = Utility::createItemInfoLayer(nullptr, shared);
  ASSERT_TRUE(column(atOnce));
  EXPECT_EQ(layoutOf(*column(atOnce)), laidOut);
}

TEST_F(ItemDetails, OnlyAnItemWithAWornCounterpartInThatSetIsCompared) {
  // Counts the lists on the card: one for the item alone, two when the worn counterpart stands
  // beside it.
  const auto panels = [](ItemRef item, int set) {
    InfoPopup* popup = Utility::createItemInfoLayer(nullptr, item, {.compare = true, .equipmentSet = set});
    return sandbox::allShown<ScrollList>(popup).size();
  };
  // Set 2 loses its coat and weapon, while set 0 keeps its own. The same weapon is then compared
  // in set 0 but not in set 2, and a prop has no worn counterpart at all.
  removeItemVector(model().bag.bodyItems, position::coat(2), position::weapon(2));
  EXPECT_EQ(panels(shareItem(fineEquipment(2003, 0)), 0), 2);
  EXPECT_EQ(panels(shareItem(itemOf<EmhPet>(30002)), 0), 2);
  EXPECT_EQ(panels(shareItem(fineEquipment(2003, 0)), 2), 1);
  EXPECT_EQ(panels(shareItem(itemOf<EmhProp>(10001)), 0), 1);
}

TEST_F(ItemDetails, EquipmentTellsItsAttributesSuitAndPrice) {
  EmhEquipment helm = fineEquipment(441, 1);
  helm.iPos = position::worn(0, 1);
  // Only the four pieces added below are worn. They share one suit, which gives the "(4/7)" in the
  // text.
  model().bag.bodyItems.clear();
  for (int type = 1; type <= 4; ++type) {
    EmhEquipment piece = fineEquipment(440 + type, type);
    piece.iPos = position::worn(0, type);
    model().bag.bodyItems.push_back(shareItem(piece));
  }

  const std::string text = describe(helm, {.buttons = ItemButtons::PriceOnly});
  EXPECT_THAT(text, HasSubstr("Base Defence#fcb400 24#"));
  EXPECT_THAT(text, HasSubstr("#ff5bd7Critical +8"));
  EXPECT_THAT(text, HasSubstr(" (4/7)"));
  // Four worn pieces reach the second stage, {2, 20} in suitAtt, shown as Agility +20 in bright
  // colours. The third stage needs seven, so it follows in grey.
  EXPECT_THAT(text, HasSubstr("#ffffff4 pieces: Agility #ffc501+20#8080807 pieces:"));
  EXPECT_THAT(text, EndsWith("Sells for 120 gold"));
  EXPECT_THAT(describe(helm, {.buttons = ItemButtons::DropShow}), Not(HasSubstr("Sells for")));
  EXPECT_THAT(describe(fineEquipment(2003, 0)), HasSubstr("Base Attack#fcb400 24 ~ 36#"));
}

TEST_F(ItemDetails, ATextWrapsWithinAColumnThatIsNarrowerThanItAsks) {
  const auto column = make<DetailColumn>(250);
  // The text asks for 320 but the column has 250, so it has to break at the column's edge.
  const Label* text = column->addText(word(attWords, "pet_skill"), 320);
  EXPECT_EQ(text->x() + text->width(), column->width());
  // More than one and a half lines high means that the text did wrap.
  EXPECT_GT(text->height(), Label::create("A", "Helvetica", piece::textSize)->height() * 1.5f);
  // A width of 0 sets no limit, and the label keeps the natural width of its text.
  EXPECT_EQ(column->addText("one line", 0)->width(), Label::create("one line", "Helvetica", piece::textSize)->width());
}

TEST_F(ItemDetails, AnOfferForReputationHidesItsRollsAndIsRedWhileOutOfReach) {
  // One short of the 500 that fineEquipment asks for. Having exactly 500 is enough, and the line
  // turns from red to white.
  setVariables({{"repu", 499}});
  const std::string text = describe(fineEquipment(441, 1), {.reputationView = true});
  // The heading stays while the rolled values under it are withheld.
  EXPECT_THAT(text, testing::AllOf(HasSubstr("Random attributes"), Not(HasSubstr("Critical"))));
  EXPECT_THAT(text, EndsWith("#ff0000Needs 500 reputation"));
  setVariables({{"repu", 500}});
  EXPECT_THAT(describe(fineEquipment(441, 1), {.reputationView = true}), EndsWith("#ffffffNeeds 500 reputation"));
}

TEST_F(ItemDetails, AGemsValueGrowsWithItsLevel) {
  auto gem = itemOf<EmhProp>(10017);
  // Nothing else is set, so both bonuses and the grade and level in the description have to follow
  // from the id and this number.
  gem.iUpLevel = 3;
  EXPECT_THAT(describe(gem), HasSubstr("Strength #ffc501+20  #ffffffAgility #ffc501+20#ffffffA gem of grade 3, for "
                                       "equipment of level 31"));
}

TEST_F(ItemDetails, ABoxIsDescribedByItsType) {
  auto box = itemOf<EmhBox>(40001);
  box.vBoxItemList = {{.id = 10001, .num = 3}, {.id = 40002, .num = 1}};
  // These two stay fixed for all types: the first is read as the "+2" or "grade 2", the second as
  // the pet's number of skills.
  box.iParam2 = 2;
  box.iParam3 = 5;
  struct Case {
    int type;
    // Its meaning depends on the type: a level for 11, a coat's id for 12, a pet's id for 13 and a
    // gem's kind for 14.
    int firstParameter;
    std::string_view text;
  };
  // Type 19 gets the general wording. Type 1 offers a choice and leaves out the amounts; type 2
  // gives everything and writes them, as in "Whetstone*3".
  for (const Case& each : {Case{19, 0, "Open it to see what is inside."},
                           {1, 0, "It holds one of these:\nWhetstone\nIron Chest"},
                           {2, 0, "It holds:\nWhetstone*3\nIron Chest*1"},
                           {11, 60, "Holds a +2 piece of equipment of level 60."},
                           {12, 20001, "Holds a +2 Swordsman coat."},
                           {13, 30001, "Holds a +2 pet (skills: 5), the Ember Fox."},
                           {14, 4, "Holds a grade 2 gem of kind 4."}}) {
    box.iType = each.type;
    box.iParam1 = each.firstParameter;
    EXPECT_EQ(boxText(box), each.text);
  }
}

TEST_F(ItemDetails, AnEvolvedCoatLeadsToItsEvolvedAttributes) {
  ItemRef handedOver;
  // Stands in for the real screen: it keeps the item it is handed and builds nothing, so the test
  // sees exactly what the card passes on.
  routeTable().replace(LayerId::CoatEvoAttr, [&](const RouteArgument& argument) -> Owned<UILayer> {
    handedOver = *argument.get<ItemRef>();
    return nullptr;
  });
  auto evolved = itemOf<EmhCoat>(20051);
  evolved.isEvolve = true;
  const ItemRef coat = shareItem(evolved);
  Utility::createItemInfoLayer(nullptr, coat, {.evolvedAttributes = true});
  tapWord("btn_evoattr");
  waitUntil([&] { return handedOver != nullptr; });
  EXPECT_EQ(handedOver, coat);
  EXPECT_FALSE(shown<InfoPopup>());
}

TEST_F(ItemDetails, AShopsCardShowsBothPricesAndComparesUntilTheNextTouch) {
  EmhEquipment offer = fineEquipment(2003, 0);
  offer.iPrice = 40;
  offer.iPriceType = 1;
  // The price of 40 is what remains at 80 percent, so the card also has to show 40 / 0.8 = 50.
  model().shop.itemShop.discount = 80;
  InfoPopup* card = show(Utility::createItemShowCard(shareItem(offer), {.buttons = ItemButtons::Buy, .compare = true}));
  card->setPosition(500, 40);
  card->setBtnLeftCallFunc(note("buy"), false);
  EXPECT_THAT(texts(card), testing::IsSupersetOf({"40", "50"}));

  tapWord("btn_compare");
  EXPECT_EQ(sandbox::allShown<ScrollList>(card).size(), 2);
  // One touch does two things here: it puts the comparison away and still buys.
  tap("btn_buy");
  EXPECT_EQ(sandbox::allShown<ScrollList>(card).size(), 1);
  EXPECT_THAT(done, ElementsAre("buy"));

  // With nothing worn there is no counterpart, and the player gets a banner instead of a second
  // list.
  model().bag.bodyItems.clear();
  tapWord("btn_compare");
  EXPECT_EQ(shownBanner(), word("infoWord.plist", "no_compare_equ"));
}

TEST_F(ItemDetails, AnAmuletListsTheBonusesReachedAndTheNextAndAddsThemToItsGlyphs) {
  g_sys_amuletMaxLevel = 30;
  // This refinement is tied to level 14, so its additions in brackets are looked for at that
  // level.
  model().amulet.amuletRefines = {{.lv = 14, .attr = 10, .ene = 6}};
  Amulet amulet{.id = 50001, .icon = 1, .fac = 2, .qua = 1, .sk = 3, .attrs = {{1, 37}}, .lvattr = "1,2,3,4,5,6,7,8,9"};
  amulet.holes[0] = {.id = 90101, .attr = 2, .val = 200};
  // Sets the level on the one shared amulet and reads a fresh card, so the cases differ in nothing
  // but the level.
  const auto at = [&](int level) {
    amulet.lv = level;
    return readAndClose(show(Utility::createAmuletInfoLayer(amulet, false)));
  };

  // Grey, #808080, marks the next bonus that is not yet reached. At level 9 that is the one at
  // +10; at level 10 it has been reached and the grey moves on to +12.
  EXPECT_THAT(at(9),
              testing::AllOf(HasSubstr("Strength#fcb400 +37#"), HasSubstr("4%#808080+10：Skill: Fireball#000000")));
  EXPECT_THAT(at(10), HasSubstr("Fireball#808080+12：Moon damage +6#000000"));
  EXPECT_THAT(at(14), testing::AllOf(HasSubstr(" +37 (+3)"), HasSubstr(" +0 (+6)"), HasSubstr(" +200 (+22)")));
  // Past the last bonus, at +18, that one closes the list.
  EXPECT_THAT(at(30), HasSubstr("+18：Glyphs +9%#000000"));
}

TEST_F(ItemDetails, RelicsOfferTheButtonsThatTheirStateAllows) {
  const auto buttonsOf = [this](Owned<InfoPopup> popup) {
    InfoPopup* open = show(std::move(popup));
    expectInsideWindow(*open);
    std::vector<std::string> names;
    // One entry for each touch area, holding all its texts joined. The empty first entry in the
    // expectations is an area without any caption.
    for (const TouchRect* area : open->touchAreas())
      names.push_back(fmt::to_string(fmt::join(texts(area->node()), "")));
    // Built by code to be read, and closed so: what is under test is which buttons it has.
    open->handleClose();
    return names;
  };
  const Glyph glyph{.id = 90101, .attr = 1, .lv = 3};
  model().systemBuff.glylv = 3;
  EXPECT_THAT(buttonsOf(Utility::createGlyphInfoLayer(glyph)), ElementsAre("", "Upgrade", "Drop"));
  // The drop button depends on glylv against the glyph's own level of 3: it is offered at 3 and
  // missing at 2.
  model().systemBuff.glylv = 2;
  EXPECT_THAT(buttonsOf(Utility::createGlyphInfoLayer(glyph)), ElementsAre("", "Upgrade"));
  // While a soul is locked, unlocking it is the only thing offered.
  EXPECT_THAT(buttonsOf(Utility::createSoulInfoLayer({.type = 5, .lv = 1, .attr = 5, .lock = true})),
              ElementsAre("", "Unlock"));

  const Amulet amulet{.id = 50001, .icon = 1, .qua = 1};
  EXPECT_THAT(buttonsOf(Utility::createAmuletInfoLayer(amulet, true)), ElementsAre("", "Take off", "Refine"));
  // The plain "resolve" in the notes shows that the handler ran while the card was still open; the
  // card closes afterwards by itself.
  show(Utility::createAmuletInfoLayer(amulet, false))->setBtnResolve(note("resolve"));
  tap("btn_resolve");
  frames(3);
  EXPECT_THAT(done, ElementsAre("resolve"));
  EXPECT_FALSE(shown<InfoPopup>());

  show(Utility::createAmuletInfoLayer(amulet, false))->hideButtons();
  // The names are looked up on the whole screen, which works because the previous card has already
  // gone.
  EXPECT_FALSE(isShown("btn_resolve") || isShown("btn_equ") || isShown("btn_refine"));
}

}  // namespace
