#pragma once

#include "sandbox/host/driver/driver.h"
#include "sandbox/server/practice_server.h"

// For the tests and the benchmarks. Each answers false when the game does not get there in time.
namespace sandbox {

/// Takes a game that has just been launched into the veteran's role, over real sockets but past every screen. It ends
/// on an empty scene.
bool signInAsVeteran(Driver& driver, PracticeServer& server);

/// Steps until nothing is on the wire, no scene is changing and no pop-up waits for its pictures, however long a chain
/// of requests that takes, and then for a few quiet frames, in which a screen may still ask for something late.
bool settleGame(Driver& driver, PracticeServer& server);

/// While it lives, a game is settled after one quiet frame: by then what was asked has been answered and a screen that
/// was opened has its pictures. A request that a screen sends a few frames late is answered with whatever comes next.
class QuickSettling {
 public:
  QuickSettling();
  ~QuickSettling();
  QuickSettling(const QuickSettling&) = delete;
  QuickSettling& operator=(const QuickSettling&) = delete;

 private:
  int before_;
};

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
