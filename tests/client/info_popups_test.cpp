/*
 * Checks when an item's details open and when the server has to be asked first. The fixture
 * installs an item factory that records the item and its options and returns a popup with a single
 * button. Requests are held back where a test needs the time before the answer.
 */
#include "client/items/info_popups.h"

#include "app/global_event.h"
#include "client/bag/bag.h"
#include "client/items/items.h"
#include "client/soul/soul.h"
#include "core/constants/events/inventory.h"
#include "platform/engine/drawable/color_layer.h"
#include "tests/support/game/game.h"

using namespace Utility;

namespace {

struct OneButtonPopup : InfoPopup {
  // The body runs after the member initialisers, so the button already exists although it is
  // declared further down.
  OneButtonPopup() { setButton(Slot::Left, button); }

  Node* button = addChild(ColorLayer::create({}, {100, 100}));
};

class InfoPopups : public SignedIn {
 protected:
  InfoPopups() {
    // Assigning the whole set leaves the other factories empty; the test of the missing soul
    // factory relies on that.
    infoPopupFactories() = {.item = [this](Node& parent, ItemRef item, const ItemInfoOptions& options) {
      shownItem = std::move(item);
      shownOptions = options;
      return parent.addChild(make<OneButtonPopup>());
    }};
  }

  ItemRef shownItem;
  ItemInfoOptions shownOptions;
};

TEST_F(InfoPopups, NothingOpensWithoutAnItemOrAFactory) {
  EXPECT_EQ(createItemInfoLayer(nullptr, nullptr), nullptr);
  EXPECT_EQ(createSoulInfoLayer({}), nullptr);
}

TEST_F(InfoPopups, AButtonRunsItsHandlerAndClosesOnlyIfAskedTo) {
  InfoPopup* popup = createItemInfoLayer(nullptr, shareItem(EmhProp()));
  int callsWhileOpen = 0;
  // Counts a call only if the popup is still there, so the handler must run before the closing.
  const auto count = Callback::unowned([&] { callsWhileOpen += shown<InfoPopup>() != nullptr; });
  // This popup has no right button, and setting a handler for it must do no harm.
  popup->setBtnRightCallFunc(count, true);
  // The order matters: the popup has to survive the first pass to be used in the second.
  for (const bool closes : {false, true}) {
    popup->setBtnLeftCallFunc(count, closes);
    tap(shown<OneButtonPopup>()->button);
    frames(3);
    EXPECT_EQ(shown<InfoPopup>() == nullptr, closes);
  }
  EXPECT_EQ(callsWhileOpen, 2);
}

TEST_F(InfoPopups, ABareIdIsDescribedLocallyOrAskedFor) {
  server.hold("item.getitem");
  preShowItemInfo(20025, &scene());
  preShowItemInfo(90101, &scene());
  settle();
  EXPECT_EQ(shownItem, nullptr);
  // Still the first id: 90101 is neither shown nor asked for.
  EXPECT_EQ(lastRequest("item.getitem").getOr("id", 0), 20025);

  preShowItemInfo(10001, &scene());
  ASSERT_NE(shownItem, nullptr);
  EXPECT_EQ(shownItem->sName, "Whetstone");
  // The local description is kept in the cache, and the popup gets that same object.
  EXPECT_EQ(shownItem, model().items.itemCache[10001]);
  EXPECT_TRUE(shownOptions.reputationView);
}

TEST_F(InfoPopups, AnItemFromAChatLinkIsComparedWithTheCurrentSet) {
  setVariables({{"equidx", 2}});
  const ItemRef sword = shareItem(EmhEquipment());
  fire(event::showItemInfo, sword);
  EXPECT_EQ(shownItem, sword);
  EXPECT_TRUE(shownOptions.compare);
  EXPECT_EQ(shownOptions.equipmentSet, 2);
}

TEST_F(InfoPopups, ABoxIsFetchedUnlessItIsKnown) {
  server.hold("item.getbox");
  GlobalEvent::showBoxInfo(40002);
  // The box is still unknown, so this opens nothing.
  GlobalEvent::event_showBoxInfo();
  EXPECT_EQ(shownItem, nullptr);

  EmhBox box;
  box.iItemId = 40002;
  model().bag.boxItems = {shareItem(box)};
  GlobalEvent::showBoxInfo(40002);
  settle();
  EXPECT_EQ(shownItem, client().bag.boxItems.front());
  // The one request dates from before the box was in the bag.
  EXPECT_EQ(server.received("item.getbox").size(), 1);
}

TEST_F(InfoPopups, OnlyImprovedEquipmentIsSoldWithAQuestion) {
  server.hold("equ.sell");
  EmhEquipment gemmed;
  gemmed.iPos = 1;
  // A single gem, even in the third place, counts as an improvement.
  gemmed.gem[2].iId = 10014;
  model().bag.bagItems = {shareItem(EmhEquipment()), shareItem(gemmed)};

  GlobalEvent::sellItemConfrim(1);
  settle();
  EXPECT_THAT(server.received("equ.sell"), testing::IsEmpty());
  confirm();
  // The plain item is sold without a question, which brings the total to two requests.
  GlobalEvent::sellItemConfrim(0);
  settle();
  EXPECT_EQ(server.received("equ.sell").size(), 2);
  EXPECT_EQ(shownWarning(), "");
}

}  // namespace
