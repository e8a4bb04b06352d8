#include "platform/engine/base/object.h"

#include <gmock/gmock.h>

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
  add(10);
  EXPECT_FALSE(handle);
  EXPECT_EQ(sum, 1);
}

TEST(Services, StartAnewAfterAShutdown) {
  struct Counter {
    int value = 0;
  };
  service<Counter>().value = 5;
  int seen = 0;
  beforeShutDown([&] { seen = service<Counter>().value; });
  shutDownServices();
  EXPECT_EQ(seen, 5);
  EXPECT_EQ(service<Counter>().value, 0);
}

}  // namespace
}  // namespace engine
