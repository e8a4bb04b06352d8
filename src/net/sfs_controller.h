#pragma once

#include <memory>

#include "platform/sfs/client.h"

/// Owns the one game-server client, and hands its events to `NetPort::receivedMessage`.
class SfsController {
 public:
  static SfsController& sharedSfsController();

  /// Null before the first restart. Do not keep it: every connection attempt makes a new one.
  sfs::Client* getSmartFox() const { return client_.get(); }
  /// Replaces the client. Whatever the old one still had queued is never delivered.
  void restartSmartFox();

 private:
  void initServer();

  std::unique_ptr<sfs::Client> client_;
};

namespace NetPort {

inline sfs::Client* getSmartFox() { return SfsController::sharedSfsController().getSmartFox(); }
inline void restartSmartFox() { SfsController::sharedSfsController().restartSmartFox(); }

}  // namespace NetPort
