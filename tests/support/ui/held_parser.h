#pragma once

#include <any>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/resource/plist_digests.h"
#include "tests/support/engine/temp_folder.h"
#include "ui/layout/layout_form.h"

/// Keeps the thread that parses files ahead at one file of its own while it lives, as that thread is kept busy by the
/// files that a loader named first: whatever is named meanwhile waits behind it.
class HeldParser {
 public:
  HeldParser() {
    const std::string held = folder_.write("held.plist", plistText("<key>a</key><string>b</string>")).string();
    engine::digestPlistsWith(
        [held, started = started_, released = released_](std::string_view path, const engine::Plist&) -> std::any {
          if (path != held) return {};
          *started = true;
          while (!*released) std::this_thread::yield();
          return {};
        });
    engine::readPlistsAhead({held});
    while (!*started_) std::this_thread::yield();
    // The files behind it are digested as they would be.
    layout::formWhenParsedAhead();
  }
  HeldParser(const HeldParser&) = delete;
  HeldParser& operator=(const HeldParser&) = delete;
  ~HeldParser() { *released_ = true; }

 private:
  TempFolder folder_;
  std::shared_ptr<std::atomic<bool>> started_ = std::make_shared<std::atomic<bool>>(false);
  std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
};
