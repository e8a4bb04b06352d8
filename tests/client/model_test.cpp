/*
 * Checks the client's model without any screen. The tests of the bag and the chat mostly build a
 * state of their own and call it directly. Those about the life of the data change the shared
 * model through `model()` and read it through `client()`, going through a change of role, a new
 * initialisation and a shutdown of the services.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/activity/activity.h"
#include "client/amulet/amulet.h"
#include "client/atlas/atlas.h"
#include "client/bag/bag.h"
#include "client/battle/battle.h"
#include "client/chat/chat.h"
#include "client/client.h"
#include "client/forge/forge.h"
#include "client/session/session.h"
#include "client/shop/shop.h"
#include "client/soul/soul.h"
#include "client/turn/turn.h"
#include "core/battle_run.h"
#include "core/connection_hold.h"
#include "core/state/app_flags.h"
#include "platform/engine/base/service.h"
#include "tests/support/engine/temp_folder.h"

namespace {

/// Item id by position.
using Places = std::multimap<int, int>;

ItemRef prop(int id, int pos, int count = 1) {
  EmhProp item;
  item.iItemId = id;
  item.iPos = pos;
  item.iNum = count;
  return shareItem(item);
}

ItemRef equipment(int id, int pos, int type = 0) {
  EmhEquipment item;
  item.iItemId = id;
  item.iPos = pos;
  item.iType = type;
  return shareItem(item);
}

// A multimap is needed because two items can lie at the same position after a move.
Places placesOf(const ItemList& items) {
  Places places;
  for (const ItemRef& item : items) places.emplace(item->iPos, item->iItemId);
  return places;
}

TEST(Bag, EquippingSwapsWithWhatWasWornAndTakingOffMovesItBack) {
  BagState bag{.bodyItems = {equipment(1001, -1)}, .bagItems = {equipment(1002, 5)}};
  // Nothing lies at position 6, so this changes nothing; what is worn stays on.
  bag.equipFromBag(6, -1);
  // Negative positions are on the body. Item 1002 goes from 5 to -1, and 1001 takes over the place
  // in the bag that has become free.
  bag.equipFromBag(5, -1);
  EXPECT_EQ(placesOf(bag.bodyItems), (Places{{-1, 1002}}));
  EXPECT_EQ(placesOf(bag.bagItems), (Places{{5, 1001}}));

  bag.unequip(1002, 7);
  EXPECT_TRUE(bag.bodyItems.empty());
  EXPECT_EQ(placesOf(bag.bagItems), (Places{{5, 1001}, {7, 1002}}));
}

TEST(Bag, AnExchangeMovesOrSwapsByItsMode) {
  struct Case {
    int mode, from, to;
    Places after;
  };
  // Mode 0 moves the item even onto a taken place, leaving both at 2. Mode 1 swaps, but only if
  // both places hold an item, so 1 to 3 and 3 to 1 change nothing. Mode 2 leaves the bag as it is.
  for (const auto& [mode, from, to, after] : {
           Case{0, 1, 3, {{3, 11}, {2, 22}}},
           Case{0, 1, 2, {{2, 11}, {2, 22}}},
           Case{1, 1, 2, {{2, 11}, {1, 22}}},
           Case{1, 1, 3, {{1, 11}, {2, 22}}},
           Case{1, 3, 1, {{1, 11}, {2, 22}}},
           Case{2, 1, 2, {{1, 11}, {2, 22}}},
       }) {
    BagState bag{.bagItems = {prop(11, 1), prop(22, 2)}};
    bag.exchangeEquPos(mode, from, to);
    EXPECT_EQ(placesOf(bag.bagItems), after) << mode << ": " << from << " to " << to;
  }
}

TEST(Bag, AnItemThatIsHeldOutlivesEveryChangeToTheModel) {
  BagState bag{.bagItems = {prop(10049, 0, 2)}};
  // This reference is kept to the end, to show that changes replace the item in the bag and never
  // touch the object already handed out.
  const ItemRef held = bag.getItemByPos(0);

  // A prop is not a pet: the edit is refused and its function never called.
  EXPECT_FALSE(bag.edit<EmhPet>(0, [](EmhPet&) { ADD_FAILURE(); }));
  EXPECT_TRUE(bag.edit<EmhProp>(0, [](EmhProp& item) { item.iQuality = 3; }));
  bag.useOneItem(10049);
  EXPECT_EQ(bag.getItemByPos<EmhProp>(0)->iQuality, 3);
  EXPECT_EQ(bag.getItemByPos(0)->iNum, 1);
  // Using up the last one removes the item altogether.
  bag.useOneItem(10049);
  EXPECT_TRUE(bag.bagItems.empty());

  // The held item still has its old count and quality, although the bag has gone through one edit
  // and two uses.
  EXPECT_EQ(held->iNum, 2);
  EXPECT_EQ(itemAs<EmhProp>(held)->iQuality, 0);
}

TEST(Bag, ANewVersionIsTakenOnlyWhereAnItemLies) {
  BagState bag{.bodyItems = {equipment(1, -2)}, .bagItems = {prop(2, 0)}};
  // Items 3 and 4 replace what lies at -2 and 0. Nothing lies at 9, so item 5 is not added, and an
  // empty reference is ignored.
  for (const ItemRef& item : {equipment(3, -2), prop(4, 0), prop(5, 9), ItemRef()}) bag.updateOneEqu(item);
  EXPECT_EQ(placesOf(bag.bodyItems), (Places{{-2, 3}}));
  EXPECT_EQ(placesOf(bag.bagItems), (Places{{0, 4}}));
}

TEST(Bag, EachSetHasTenSlots) {
  // Set 0 covers -1 to -10 and set 1 begins at -11. The prop at -1 is no equipment, so the search
  // for type 0 below finds nothing.
  const BagState bag{.bodyItems = {prop(1, -1), equipment(2, -11, 4), equipment(3, -10, 4)}};
  EXPECT_EQ(bag.getBodyItemByEquType(4, 0)->iItemId, 3);
  EXPECT_EQ(bag.getBodyItemByEquType(4, 1)->iItemId, 2);
  EXPECT_FALSE(bag.getBodyItemByEquType(4, 2));
  EXPECT_FALSE(bag.getBodyItemByEquType(0, 0));
}

TEST(Bag, DisenchantingClearsItsTenPlacesOnly) {
  // Only 1030 to 1039 are cleared; the items at 1029 and 1040 mark the borders on both sides.
  model().bag.bagItems = {prop(1, 1029), prop(2, 1030), prop(3, 1039), prop(4, 1040)};
  model().forge.disenchantInfo = {5, 6};
  model().forge.finishDisenchant();
  EXPECT_EQ(placesOf(client().bag.bagItems), (Places{{1029, 1}, {1040, 4}}));
  EXPECT_EQ(client().forge.disenchantInfo.price, 0);
}

TEST(Chat, AFullListGivesUpTheLineAtItsOtherEnd) {
  ChatState chat;
  // The list holds 21 lines, so the 22nd pushes out the oldest, id 1.
  for (int id = 1; id <= 22; ++id) chat.addPublicChat({.id = id, .time = id});
  ASSERT_EQ(chat.publicChats.size(), 21);
  EXPECT_EQ(chat.publicChats.front().id, 2);

  // Inserting works at the front, so here it is the newest line, id 22, that goes. The merged list
  // keeps to the same size.
  chat.insertPublicChat({.id = 1, .time = 1});
  ASSERT_EQ(chat.publicChats.size(), 21);
  EXPECT_EQ(chat.publicChats.front().id, 1);
  EXPECT_EQ(chat.publicChats.back().id, 21);
  EXPECT_EQ(chat.chatMessages.size(), 21);
}

TEST(Chat, BothKindsAreMergedByTimeAndThenByArrival) {
  ChatState chat;
  // Two lines share time 5, one of each kind; the one added first stays ahead. The line with time
  // 4 arrives last but is sorted to the front.
  chat.addPublicChat({.content = "second", .time = 5});
  chat.addPriChat({.time = 5, .content = "third"});
  chat.addPublicChat({.content = "first", .time = 4});
  std::vector<std::string> lines;
  for (const ChatMessage& message : chat.chatMessages) {
    lines.push_back(message.asPublic() ? message.asPublic()->content : message.asPrivate()->content);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(Model, LookUpsMatchTheRightField) {
  // The number 40017 is an id in one entry and an item id in the other; the search goes by the
  // item id.
  const ShopState shop{.giftLists = {{.id = 40017, .itemid = 1}, {.id = 2, .itemid = 40017}}};
  EXPECT_EQ(shop.getGiftListById(40017)->id, 2);

  const ActivityState activity{.activityBaseInfos = {{.id = 5, .type = 1}, {.id = 5, .type = 2}}};
  // Without a type the first entry with that id is returned.
  EXPECT_EQ(activity.getActivityBaseInfoById(5)->type, 1);
  EXPECT_EQ(activity.getActivityBaseInfoById(5, 2)->type, 2);
  EXPECT_FALSE(activity.getActivityBaseInfoById(5, 3));

  SoulState souls;
  souls.addOneSoul(SoulList::Storage, {.lv = 1, .pos = 2000});
  // Same list and position as before: the later soul is the one found.
  souls.addOneSoul(SoulList::Storage, {.lv = 2, .pos = 2000});
  // A soul for list 4 must turn up neither in the storage nor in the bag.
  souls.addOneSoul(SoulList{4}, {.lv = 3, .pos = 2000});
  EXPECT_EQ(souls.getSoulByPos(SoulList::Storage, 2000)->lv, 2);
  EXPECT_FALSE(souls.getSoulByPos(SoulList::Bag, 2000));
}

TEST(Model, ACopyOfABattleKeepsItsRewardsAfterAReset) {
  BattleInfo battle{.sName1 = "Ada", .sVideo = "1,0,0", .iType = 3, .vItemList = {prop(7, 0)}, .isCanRevenge = false};
  const BattleInfo copy = battle;
  // The reset clears the rewards and the video and allows revenge again, but leaves the name and
  // the type. The copy made before holds its own list and is not affected.
  battle.resetBattleInfo();
  EXPECT_EQ(copy.vItemList.at(0)->iItemId, 7);
  EXPECT_TRUE(battle.vItemList.empty() && battle.sVideo.empty() && battle.isCanRevenge);
  EXPECT_EQ(battle.sName1, "Ada");
  EXPECT_EQ(battle.iType, 3);
}

TEST(Model, TheChosenStageSurvivesAnInitialisationOnlyDuringABattle) {
  model().atlas.currentLevelId = 7;
  // While a battle is running the chosen stage must last, as it is still needed afterwards; once
  // the battle has ended, the same call clears it.
  battleRun::begin();
  model().initClientData();
  EXPECT_EQ(client().atlas.currentLevelId, 7);
  battleRun::end();
  model().initClientData();
  EXPECT_EQ(client().atlas.currentLevelId, AtlasState::none);
}

TEST(Model, AReconnectionKeepsMoreOfTheRoleThanAChangeOfRoleDoes) {
  // Entering a role reads its saved files, so the test mounts a folder of its own before the first
  // entry.
  const MountedFolder folder;
  const auto enter = [](int roleId) {
    model().session.iCurUid = roleId;
    model().clearUserData();
  };
  enter(7);
  model().chat.addPriChat({});
  model().activity.activityBaseInfos.emplace_back();
  model().amulet.amuletWorn.emplace_back();
  model().turn.iType = 2;

  // The same id again counts as a reconnection: chats, activities and the lottery are cleared, but
  // the worn amulets stay. Only another id clears those too.
  enter(7);
  EXPECT_TRUE(client().chat.chatMessages.empty() && client().activity.activityBaseInfos.empty());
  EXPECT_EQ(client().turn.iType, 0);
  EXPECT_EQ(client().amulet.amuletWorn.size(), 1);
  enter(8);
  EXPECT_TRUE(client().amulet.amuletWorn.empty());
}

TEST(Model, ANewStartInTheSameProcessFindsNothingOfTheLast) {
  model().session.loginServerId = 3;
  // The hold is deliberately never released: the shutdown alone has to undo it.
  connectionHold::hold();
  model().turn.iType = 2;
  engine::shutDownServices();
  // Each access after the shutdown must find fresh values, not those set above.
  EXPECT_EQ(client().session.loginServerId, 0);
  EXPECT_TRUE(connectionHold::mayDrop());
  EXPECT_EQ(client().turn.iType, 0);
}

}  // namespace
