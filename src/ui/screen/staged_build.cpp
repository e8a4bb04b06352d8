#include "ui/screen/staged_build.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <utility>

#include "platform/engine/base/service.h"
#include "platform/engine/scene/director.h"

namespace {

constexpr std::string_view timerName = "staged parts";

struct Part {
  engine::Handle<engine::Node> screen;
  std::function<void()> build;
};

struct Parts {
  std::deque<Part> waiting;
  /// The last frame that made a screen with parts, or built one.
  std::uint64_t busyFrame = 0;
};

Parts& parts() { return engine::service<Parts>(); }

bool isWithin(const engine::Node* node, const engine::Node& screen) {
  for (; node; node = node->parent()) {
    if (node == &screen) return true;
  }
  return false;
}

}  // namespace

namespace staged {

void buildLater(engine::Node& screen, std::function<void()> part) {
  Parts& all = parts();
  all.waiting.push_back({&screen, std::move(part)});
  all.busyFrame = engine::director().frameCount();
  // The screen's timer builds its parts until none is left, however many it is given meanwhile.
  if (screen.isScheduled(timerName)) return;
  screen.everyFrame(timerName, [&screen] {
    if (buildNext(screen)) screen.unschedule(timerName);
  });
}

bool hasPartsLeft(const engine::Node& screen) {
  return std::ranges::any_of(parts().waiting, [&](const Part& each) { return isWithin(each.screen.get(), screen); });
}

bool buildNext(engine::Node& screen) {
  Parts& all = parts();
  // A frame that built a part, or made a screen with parts, has had its share of work.
  const std::uint64_t frame = engine::director().frameCount();
  if (all.busyFrame == frame) return false;
  // The parts of a screen that has gone are dropped as they come to the front: a long list's parts are not all looked
  // at again in every frame that builds one of them.
  while (!all.waiting.empty() && !all.waiting.front().screen) all.waiting.pop_front();
  const auto next =
      std::ranges::find_if(all.waiting, [&](const Part& each) { return isWithin(each.screen.get(), screen); });
  if (next == all.waiting.end()) return true;
  all.busyFrame = frame;
  const std::function<void()> build = std::move(next->build);
  all.waiting.erase(next);
  build();
  return false;
}

void holdOver() { parts().busyFrame = engine::director().frameCount(); }

}  // namespace staged
