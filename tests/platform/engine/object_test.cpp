/*
 * Checks that the end of an object reaches whatever still refers to it: handles turn empty,
 * guarded calls do nothing and end steps run. A `Life` tells the end through a flag that may
 * outlive its object and is used again later, so two tests copy and drop lives on other threads
 * while objects come and go. The last test shuts the services down and expects a fresh one
 * afterwards.
 */
#include "platform/engine/base/object.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "platform/engine/base/service.h"

namespace engine {
namespace {

TEST(Object, HandlesAndGuardedCallsEndWithIt) {
  auto object = std::make_unique<Object>();
  const Handle<Object> handle = object.get();
  int sum = 0;
  const std::function<void(int)> add = object->guard([&](int n) { sum += n; });
  add(1);
  EXPECT_EQ(handle, object.get());

  object.reset();
  // Still callable after the end, but without effect: the sum stays 1 instead of becoming 11.
  add(10);
  EXPECT_FALSE(handle);
  EXPECT_EQ(sum, 1);
}

TEST(Object, EndStepsRunOnceNewestFirstAndOneGivenAfterTheEndRunsAtOnce) {
  std::vector<int> order;
  auto object = std::make_unique<Object>();
  Object* watched = object.get();
  object->atEnd([&] { order.push_back(1); });
  object->atEnd([&] {
    order.push_back(2);
    // Added while the end steps are running, so it runs inside step 2 and 4 lands ahead of 1.
    watched->atEnd([&] { order.push_back(4); });
  });
  object->atEnd([&] { order.push_back(3); });
  object.reset();
  EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));
}

TEST(Object, ALifeKeptPastItsObjectStaysEndedWhileOthersComeAndGo) {
  // Flags are taken again once let go of: one that is still held must never pass to a new object.
  auto first = std::make_unique<Object>();
  const Life kept = first->life();
  const Handle<Object> handle = first.get();
  first.reset();
  std::vector<std::unique_ptr<Object>> others;
  std::vector<Life> watched;
  for (int count = 0; count < 1000; ++count) {
    watched.push_back(others.emplace_back(std::make_unique<Object>())->life());
    // Ends 334 of the 1000 objects, while `watched` keeps their lives; the lives still alive must
    // match the 666 objects left.
    if (count % 3 == 0) others.pop_back();
  }
  EXPECT_FALSE(kept.alive());
  EXPECT_FALSE(handle);
  EXPECT_EQ(std::ranges::count_if(watched, &Life::alive), others.size());

  // Copies made and let go of on other threads, as a decoder's completion does.
  const auto object = std::make_unique<Object>();
  const Life life = object->life();
  std::vector<std::thread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([life] {
      for (int copy = 0; copy < 10'000; ++copy) EXPECT_TRUE(Life(life).alive());
    });
  }
  for (std::thread& thread : threads) thread.join();
  const Handle<Object> later = object.get();
  EXPECT_TRUE(later);
}

TEST(Object, FlagsLetGoOfOnOtherThreadsWhileNewOnesAreTakenStayApart) {
  // The last holder of a flag is often a worker's call-back; its flag goes back while the game makes new objects.
  constexpr int perThread = 5000;
  std::vector<std::vector<Life>> handedOver(4);
  for (std::vector<Life>& lives : handedOver) {
    // The object ends with this statement, so the stored life is the last holder of an ended flag.
    for (int count = 0; count < perThread; ++count) lives.push_back(std::make_unique<Object>()->life());
  }
  std::vector<std::thread> threads;
  for (std::vector<Life>& lives : handedOver) {
    threads.emplace_back([&lives] {
      while (!lives.empty()) {
        EXPECT_FALSE(lives.back().alive());
        lives.pop_back();
      }
    });
  }
  std::vector<std::unique_ptr<Object>> made;
  std::vector<Handle<Object>> handles;
  for (int count = 0; count < 4 * perThread; ++count) {
    handles.emplace_back(made.emplace_back(std::make_unique<Object>()).get());
    // Ends the objects at even places. A flag shared by two objects would empty the handle of a
    // living one at an odd place.
    if (count % 2 == 1) made[count - 1].reset();
  }
  for (std::thread& thread : threads) thread.join();
  for (int count = 0; count < 4 * perThread; ++count) {
    EXPECT_EQ(handles[count].get(), made[count].get()) << count;
  }
}

TEST(Services, StartAnewAfterAShutdown) {
  struct Counter {
    int value = 0;
  };
  service<Counter>().value = 5;
  int seen = 0;
  // Runs before the services go, so it still sees 5.
  beforeShutDown([&] { seen = service<Counter>().value; });
  shutDownServices();
  EXPECT_EQ(seen, 5);
  EXPECT_EQ(service<Counter>().value, 0);
}

}  // namespace
}  // namespace engine
