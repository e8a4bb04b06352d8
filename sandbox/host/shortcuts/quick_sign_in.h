#pragma once

#include "sandbox/host/driver/driver.h"
#include "sandbox/server/practice_server.h"

// For the tests and the benchmarks. Each answers false when the game does not get there in time.
namespace sandbox {

/// Takes a game that has just been launched into the veteran's role, over real sockets but past every screen. It ends
/// on an empty scene.
bool signInAsVeteran(Driver& driver, PracticeServer& server);

/// Steps until nothing is on the wire, no scene is changing and no pop-up waits for its pictures, however long a chain
/// of requests that takes.
bool settleGame(Driver& driver, PracticeServer& server);

/// Tells, once a frame, whether the game has talked to a server, changed scene or still holds a pop-up back for its
/// pictures since the frame before.
class GameActivity {
 public:
  explicit GameActivity(PracticeServer& server);

  bool isMoving();

 private:
  PracticeServer& server_;
  std::size_t requests_;
};

}  // namespace sandbox
