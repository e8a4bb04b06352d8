#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/base/log.h"
#include "tests/support/engine/temp_folder.h"

namespace engine {
namespace {

constexpr int linesEach = 2000;

/// Standard error goes to a file while it lives, with no listener in the way.
class StandardError : public testing::Test {
 protected:
  StandardError() : earlier_(setLogListener({})), saved_(dup(STDERR_FILENO)) {
    const int file = open((folder.path() / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
  }
  ~StandardError() override {
    flushLog();
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    setLogListener(earlier_);
  }

  /// The lines of the file that start with `prefix`.
  std::vector<std::string> written(std::string_view prefix) const {
    std::istringstream lines(folder.read("stderr"));
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);)
      if (line.starts_with(prefix)) found.push_back(line);
    return found;
  }

  static std::vector<std::string> numbered(std::string_view prefix) {
    std::vector<std::string> lines;
    for (int i = 0; i < linesEach; ++i) lines.push_back(fmt::format("{} {}", prefix, i));
    return lines;
  }

  TempFolder folder;

 private:
  LogListener earlier_;
  int saved_;
};

// The thread that logs only hands the line over: the writer's own thread puts it out, whole and in its order among
// the lines of the same thread.
TEST_F(StandardError, GetsEveryLineOfEveryThreadWholeAndInOrderWithoutBeingAsked) {
  std::thread other([] {
    for (int i = 0; i < linesEach; ++i) logLine("other {}", i);
  });
  for (int i = 0; i < linesEach; ++i) logLine("main {}", i);
  other.join();
  const auto allOut = [this] { return written("main ").size() == linesEach && written("other ").size() == linesEach; };
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       !allOut() && std::chrono::steady_clock::now() < until;)
    std::this_thread::yield();
  EXPECT_EQ(written("main "), numbered("main"));
  EXPECT_EQ(written("other "), numbered("other"));
}

// A game that ends right after it logs loses none of it, nor what it logs while it ends.
TEST_F(StandardError, KeepsWhatAProcessLoggedJustBeforeItExited) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Whatever else the process does on its way out, it is not to hang the test.
    alarm(10);
    for (int i = 0; i < linesEach; ++i) logLine("ending {}", i);
    std::exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(written("ending "), numbered("ending"));
}

}  // namespace
}  // namespace engine
