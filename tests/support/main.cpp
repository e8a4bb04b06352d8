#include <gmock/gmock.h>

#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"

namespace {

/// Gives every test a fresh process state, and makes a missing resource fail the test that needed it.
class StrictRun : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    engine::setMissListener([](std::string_view miss) { ADD_FAILURE() << miss; });
  }
  void OnTestEnd(const testing::TestInfo&) override { engine::shutDownServices(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new StrictRun);
  return RUN_ALL_TESTS();
}
