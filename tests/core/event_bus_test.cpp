#include "core/event_bus.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

class EventBus : public testing::Test {
 protected:
  void note(engine::Object& owner, char mark, const std::string& classType) {
    subscribe(owner, "ping", [this, mark] { heard += mark; }, {.classType = classType});
  }
  std::string ping() {
    heard.clear();
    fire("ping");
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
  EXPECT_EQ(ping(), "acb");

  bus.removeEventWithEventType("ping", "Bag");
  note(owner, 'd', "Bag");
  EXPECT_EQ(ping(), "bd");
}

TEST_F(EventBus, AnOwnerTakesOnlyItsOwnSubscriptionsAlong) {
  auto closing = std::make_unique<engine::Object>();
  note(*closing, 'a', "");
  note(owner, 'b', "");
  closing.reset();
  EXPECT_EQ(bus.subscriptionCount(), 1);
  EXPECT_EQ(ping(), "b");

  unsubscribe(owner, "ping");
  EXPECT_EQ(bus.subscriptionCount(), 0);
}

TEST_F(EventBus, AHandlerMayCloseItsScreenSubscribeAndFire) {
  auto closing = std::make_unique<engine::Object>();
  subscribe(*closing, "ping", [&] {
    closing.reset();
    note(owner, 'n', "New");
    fire("ping");
    heard += '|';
  });
  note(*closing, 'x', "Gone");
  note(owner, 'a', "Old");
  EXPECT_EQ(ping(), "an|an");
  EXPECT_EQ(bus.subscriptionCount(), 2);
}

TEST_F(EventBus, StoredDataStandsInForNoneAndZero) {
  struct Screen : engine::Object {
    void hear(const EventData& data) { numbers.push_back(data.integer()); }
    void refresh() { ++refreshes; }
    std::vector<int> numbers;
    int refreshes = 0;
  } screen;
  subscribe(screen, "ping", &Screen::hear, {.stored = 7});
  subscribe(screen, "ping", &Screen::refresh);
  for (const EventData& data : {EventData(), EventData(0), EventData(false), EventData(-3), EventData(true)}) {
    fire("ping", data);
  }
  EXPECT_THAT(screen.numbers, testing::ElementsAre(7, 7, 7, -3, 1));
  EXPECT_EQ(screen.refreshes, 5);
}

TEST(EventData, AnswersNothingForAnotherKind) {
  const EventData text = "badword";
  EXPECT_EQ(text.text(), "badword");
  EXPECT_EQ(text.integer(), 0);

  const EventData record = std::pair(1, 2);
  using Pair = std::pair<int, int>;
  EXPECT_EQ(record.get<Pair>()->second, 2);
  EXPECT_EQ(text.get<Pair>(), nullptr);
  EXPECT_EQ(record.text(), "");
}

}  // namespace
