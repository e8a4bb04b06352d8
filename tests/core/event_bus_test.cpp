/*
 * Checks the bus that carries typed events from whoever fires them to the handlers that owners
 * have subscribed. Handlers run group by group, a group being the subscriptions with the same
 * class type, and a subscription ends with its owner. The run-time tests record marks in a string,
 * so one comparison shows both who was called and in what order. The compile-time checks at the
 * end pin which payloads and handlers are accepted for an event.
 */
#include "core/event_bus.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/events/adventure.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "net/reply_table.h"
#include "ui/screen/ui_layer.h"

namespace {

constexpr Event<> ping{"ping"};

// The bus is shared by the process, but the owner dies with the fixture and takes its
// subscriptions along. The exact subscription counts in the tests rely on nothing being left over.
class EventBus : public testing::Test {
 protected:
  void note(engine::Object& owner, char mark, const std::string& classType) {
    subscribe(owner, ping, [this, mark] { heard += mark; }, {.classType = classType});
  }
  std::string pinged() {
    heard.clear();
    fire(ping);
    return heard;
  }

  EventListener& bus = EventListener::sharedEventListener();
  engine::Object owner;
  std::string heard;
};

TEST_F(EventBus, ALaterSubscriptionRunsWithItsOlderGroup) {
  note(owner, 'a', "Bag");
  note(owner, 'b', "Forge");
  note(owner, 'c', "Bag");
  // The third subscription joins the group of the first and so overtakes Forge.
  EXPECT_EQ(pinged(), "acb");

  // This empties the Bag group and gives up its place, so the next Bag subscription runs after
  // Forge.
  bus.removeEventWithEventType(ping.name, "Bag");
  note(owner, 'd', "Bag");
  EXPECT_EQ(pinged(), "bd");
}

TEST_F(EventBus, AnOwnerTakesOnlyItsOwnSubscriptionsAlong) {
  auto closing = std::make_unique<engine::Object>();
  note(*closing, 'a', "");
  note(owner, 'b', "");
  closing.reset();
  EXPECT_EQ(bus.subscriptionCount(), 1);
  EXPECT_EQ(pinged(), "b");

  unsubscribe(owner, ping);
  EXPECT_EQ(bus.subscriptionCount(), 0);
}

TEST_F(EventBus, TheNamesHeardBySomeOwnersAreThoseOfTheirLiveSubscriptions) {
  constexpr Event<> pong{"pong"}, gone{"gone"};
  engine::Object other;
  auto closing = std::make_unique<engine::Object>();
  subscribe(owner, ping, [] {});
  subscribe(other, pong, [] {});
  subscribe(owner, gone, [] {});
  // The name gone loses one subscription by an explicit end and the other through its owner's
  // death. Neither may keep the name in the list.
  unsubscribe(owner, gone);
  subscribe(*closing, gone, [] {});
  closing.reset();
  EXPECT_THAT(bus.namesHeardBy([&](const engine::Object& each) { return &each == &owner; }),
              testing::ElementsAre("ping"));
  // Neither the one ended nor the one whose owner went.
  EXPECT_THAT(bus.namesHeardBy([](const engine::Object&) { return true; }), testing::ElementsAre("ping", "pong"));
}

TEST_F(EventBus, AHandlerMayCloseItsScreenSubscribeAndFire) {
  auto closing = std::make_unique<engine::Object>();
  // The handler destroys the owner of its own subscription and then goes on, so the bus has to
  // keep a running handler alive until it returns.
  subscribe(*closing, ping, [&] {
    closing.reset();
    note(owner, 'n', "New");
    fire(ping);
    heard += '|';
  });
  note(*closing, 'x', "Gone");
  note(owner, 'a', "Old");
  // The inner fire calls Old and New, then the bar is added, and the outer dispatch goes on to the
  // same two. The x is missing both times because its owner has gone, and New is reached although
  // it joined during the dispatch.
  EXPECT_EQ(pinged(), "an|an");
  EXPECT_EQ(bus.subscriptionCount(), 2);
}

// A list of rows that all listen, left and rebuilt within one frame, as a screen's long list is.
TEST_F(EventBus, RowsEndedAndAddedByTheHundredKeepTheOrderAndStopAtOnce) {
  constexpr int rows = 300;
  std::vector<std::unique_ptr<engine::Object>> row;
  std::string expected;
  auto addRow = [&](char mark) {
    note(*row.emplace_back(std::make_unique<engine::Object>()), mark, "Row");
    expected += mark;
  };
  for (int index = 0; index < rows; ++index) addRow(index % 2 == 0 ? 'e' : 'o');
  note(owner, 's', "Screen");
  // What a row's handler holds goes with the row, not with a later sweep.
  auto held = std::make_shared<int>();
  subscribe(*row[1], ping, [held] {}, {.classType = "Row"});

  for (int index = 0; index < rows; index += 2) row[index].reset();
  // One count is the local pointer and one is the copy in the handler of row 1, which is odd and
  // still alive.
  EXPECT_EQ(held.use_count(), 2);
  row[1].reset();
  EXPECT_EQ(held.use_count(), 1);
  addRow('n');
  // Of the 150 odd rows one was closed, which leaves 149. The new row joins the existing Row group
  // and therefore runs before the screen.
  EXPECT_EQ(pinged(), std::string(rows / 2 - 1, 'o') + "ns");
  EXPECT_EQ(bus.subscriptionCount(), rows / 2 + 1);

  // Once every row has gone, new rows form a group of their own after the screen's.
  row.clear();
  expected.clear();
  for (int index = 0; index < rows; ++index) addRow('m');
  EXPECT_EQ(pinged(), "s" + expected);

  // A handler that closes the rows, some not yet reached, and builds others: the closed ones are not called again,
  // and the new ones are, in the same dispatch.
  subscribe(owner, ping,
            [&] {
              // This handler shares the screen's group and so runs before the rows. The indexes 1,
              // 4 and so on up to 298 are 100 rows, none of them reached yet.
              for (int index = 1; index < rows; index += 3) row[index].reset();
              for (int index = 0; index < 3; ++index) addRow('k');
            },
            {.classType = "Screen"});
  const std::size_t closing = (rows - 1) / 3 + 1;
  std::string survivors;
  for (int index = 0; index < rows; ++index) survivors += index % 3 == 1 ? "" : "m";
  // The 200 surviving rows are followed by the three that were added during this dispatch.
  EXPECT_EQ(pinged(), "s" + survivors + "kkk");
  // The screen's mark, 200 old rows, the closing handler and three new rows make 205.
  EXPECT_EQ(bus.subscriptionCount(), 1 + (rows - closing) + 1 + 3);
}

TEST(TypedEvents, EveryListenerHearsExactlyWhatWasFired) {
  constexpr Event<int> counted{"counted"};
  constexpr Event<bool> settled{"settled"};
  constexpr Event<std::vector<int>> listed{"listed"};
  struct Screen : engine::Object {
    void count(int number) { numbers.push_back(number); }
    void settle(bool flag) { flags.push_back(flag); }
    void refresh() { ++refreshes; }
    std::vector<int> numbers;
    std::vector<bool> flags;
    std::vector<int> list;
    int refreshes = 0;
  } screen;
  subscribe(screen, counted, &Screen::count);
  // A handler without parameters may listen to an event with a payload, and it is called once for
  // each of the three numbers.
  subscribe(screen, counted, &Screen::refresh);
  subscribe(screen, settled, &Screen::settle);
  subscribe(screen, listed, [&](const std::vector<int>& list) { screen.list = list; });
  // Zero and a negative number are included because they must arrive like any other value, as must
  // the false below.
  for (const int number : {0, -3, 1}) fire(counted, number);
  fire(settled, false);
  fire(listed, std::vector{4, 0, 2});
  EXPECT_THAT(screen.numbers, testing::ElementsAre(0, -3, 1));
  EXPECT_EQ(screen.refreshes, 3);
  EXPECT_THAT(screen.flags, testing::ElementsAre(false));
  EXPECT_THAT(screen.list, testing::ElementsAre(4, 0, 2));
}

// A mistyped event does not build.
template <class EventType, class... Value>
concept Fires = requires(const EventType& event, Value&&... value) { fire(event, std::forward<Value>(value)...); };
// A reply row has three ways to fire, and all three must accept the payload for this to hold.
template <class EventType, class Value>
concept RowFires = requires(ReplyRoute& row, const EventType& event, Value value) {
  row.fires(event, value);
  row.firesOnFailure(event, value);
  row.firesAlways(event, value);
};
template <class EventType, class Handler>
concept Subscribes =
    requires(engine::Object& owner, const EventType& event, Handler handler) { subscribe(owner, event, handler); };
// The screen is passed as its base class, so a member of a derived panel has to be accepted as a
// handler too.
template <class EventType, class Handler>
concept Listens = requires(UILayer& screen, const EventType& event, Handler handler) { screen.listen(event, handler); };

enum class Colour { red, green };
using Exp = decltype(event::finishTowerFight);  // Event<int>
using Refresh = decltype(event::refreshBag);    // Event<>
using Helper = decltype(event::refreshHelper);  // Event<HelperEntry>
struct Panel : UILayer {
  void onExp(int) {}
  void onText(const std::string&) {}
};

// A short fits into an int without loss, so it is accepted where double and long long are not.
static_assert(Fires<Refresh> && Fires<Exp, int> && Fires<Exp, short> && Fires<Exp, const int&>);
static_assert(!Fires<Exp>, "a payload is missing");
static_assert(!Fires<const char*>, "a bare name is no event");
static_assert(!Fires<Refresh, int>, "an event without payload carries none");
static_assert(!Fires<Exp, const char*> && !Fires<Exp, std::string>, "a text is no number");
static_assert(!Fires<Exp, double> && !Fires<Exp, long long>, "a number that may not fit");
static_assert(!Fires<Exp, Colour> && !Fires<Helper, int>, "an enumerator is of its own type");
static_assert(RowFires<Exp, int> && !RowFires<Exp, const char*> && !RowFires<Refresh, int>);

static_assert(Subscribes<Exp, void (*)(int)> && Subscribes<Exp, void (*)(const int&)>);
static_assert(Subscribes<Exp, void (*)()> && Subscribes<Refresh, void (*)()>);
static_assert(!Subscribes<Exp, void (*)(const std::string&)>, "a handler of another type");
static_assert(!Subscribes<Refresh, void (*)(int)>, "a handler that wants what is never sent");
// An int would convert to either type silently, so these are refused although an ordinary call
// would compile.
static_assert(!Subscribes<Exp, void (*)(bool)> && !Subscribes<Exp, void (*)(long)>, "a payload that would convert");
static_assert(Listens<Exp, void (Panel::*)(int)> && Listens<Exp, void (*)()>);
static_assert(!Listens<Exp, void (Panel::*)(const std::string&)> && !Listens<Refresh, void (Panel::*)(int)>);
static_assert(!Listens<Exp, void (Panel::*)(double)>);

}  // namespace
