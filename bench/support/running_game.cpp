/*
 * Runs the game inside the benchmark's process, on a data folder of its own. Construction and
 * `restart` both go through `start`, which prepares the surroundings, launches the game and signs
 * in. A restart keeps the folder and the server, so the next game finds what the last one saved.
 * If a sign-in or a settling fails, the whole process ends.
 */
#include "bench/support/running_game.h"

#include <unistd.h>

#include <cstdlib>

#include "core/launch_settings.h"
#include "game/native_entry.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/http/client.h"
#include "sandbox/host/device/java_side.h"
#include "sandbox/host/shortcuts/quick_sign_in.h"
#include "sandbox/paths.h"

namespace bench {
namespace {

/// A figure of a game that is not where it should be would mean nothing.
void require(bool reached) {
  if (reached) return;
  fmt::print(stderr, "the game did not settle\n");
  std::exit(EXIT_FAILURE);
}

}  // namespace

RunningGame::RunningGame()
    : dataFolder_(std::filesystem::temp_directory_path() / fmt::format("stormrank-bench-{}", getpid())) {
  std::filesystem::create_directories(dataFolder_);
  start();
}

RunningGame::~RunningGame() {
  engine::shutDownServices();
  std::filesystem::remove_all(dataFolder_);
}

void RunningGame::restart() {
  engine::shutDownServices();
  start();
}

void RunningGame::start() {
  engine::setLogListener([](std::string_view) {});
  NativeEntry::setFolders(sandbox::packFolder(), dataFolder_);
  launchSettings().loginPort = server.webPort();
  sandbox::javaSide();
  sandbox::Driver::startVirtualClock();
  driver.waitFor(http::busy);
  driver.waitFor([this] { return server.settle(); });
  NativeEntry::init({960, 640});
  require(sandbox::signInAsVeteran(driver, server));
}

void RunningGame::settle() { require(sandbox::settleGame(driver, server)); }

}  // namespace bench
