#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>

#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"

namespace {

/// Gives every test a fresh process state, and makes a missing resource fail the test that needed it. The product's
/// log is kept for each test, and shown only when it fails. A test that listens to the log itself hands each line on.
class StrictRun : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    engine::setMissListener([](std::string_view miss) { ADD_FAILURE() << miss; });
    log_.clear();
    engine::setLogListener([this](std::string_view line) { log_.append(line).push_back('\n'); });
  }
  void OnTestEnd(const testing::TestInfo& test) override {
    engine::shutDownServices();
    engine::setLogListener({});
    if (test.result()->Failed())
      fmt::print("The product's log during {}.{}:\n{}", test.test_suite_name(), test.name(), log_);
    log_.clear();
  }

  /// Written under the log's lock.
  std::string log_;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new StrictRun);
  return RUN_ALL_TESTS();
}
