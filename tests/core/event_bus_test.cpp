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
  EXPECT_EQ(pinged(), "acb");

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

TEST_F(EventBus, AHandlerMayCloseItsScreenSubscribeAndFire) {
  auto closing = std::make_unique<engine::Object>();
  subscribe(*closing, ping, [&] {
    closing.reset();
    note(owner, 'n', "New");
    fire(ping);
    heard += '|';
  });
  note(*closing, 'x', "Gone");
  note(owner, 'a', "Old");
  EXPECT_EQ(pinged(), "an|an");
  EXPECT_EQ(bus.subscriptionCount(), 2);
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
  subscribe(screen, counted, &Screen::refresh);
  subscribe(screen, settled, &Screen::settle);
  subscribe(screen, listed, [&](const std::vector<int>& list) { screen.list = list; });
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
template <class EventType, class Value>
concept RowFires = requires(ReplyRoute& row, const EventType& event, Value value) {
  row.fires(event, value);
  row.firesOnFailure(event, value);
  row.firesAlways(event, value);
};
template <class EventType, class Handler>
concept Subscribes =
    requires(engine::Object& owner, const EventType& event, Handler handler) { subscribe(owner, event, handler); };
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
static_assert(!Subscribes<Exp, void (*)(bool)> && !Subscribes<Exp, void (*)(long)>, "a payload that would convert");
static_assert(Listens<Exp, void (Panel::*)(int)> && Listens<Exp, void (*)()>);
static_assert(!Listens<Exp, void (Panel::*)(const std::string&)> && !Listens<Refresh, void (Panel::*)(int)>);
static_assert(!Listens<Exp, void (Panel::*)(double)>);

}  // namespace
