#pragma once

#include <filesystem>

#include "sandbox/host/driver/driver.h"
#include "sandbox/server/practice_server.h"

namespace bench {

/// The veteran in the game, on an empty scene, with the sample pack, the practice server and a silent log.
class RunningGame {
 public:
  RunningGame();
  ~RunningGame();

  /// Steps until nothing is on the wire and no scene is changing.
  void settle();
  /// Ends the game and signs the veteran in again, beside the same server.
  void restart();

  sandbox::PracticeServer server;
  sandbox::Driver driver;

 private:
  void start();

  std::filesystem::path dataFolder_;
};

}  // namespace bench
