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
  const bool first = std::ranges::none_of(all.waiting, [&](const Part& each) { return each.screen.get() == &screen; });
  all.waiting.push_back({&screen, std::move(part)});
  all.busyFrame = engine::director().frameCount();
  if (!first) return;
  screen.everyFrame(timerName, [&screen] {
    if (buildNext(screen)) screen.unschedule(timerName);
  });
}

bool buildNext(engine::Node& screen) {
  Parts& all = parts();
  std::erase_if(all.waiting, [](const Part& each) { return !each.screen; });
  const auto next =
      std::ranges::find_if(all.waiting, [&](const Part& each) { return isWithin(each.screen.get(), screen); });
  // A frame that built the last part has had its share of work too.
  const std::uint64_t frame = engine::director().frameCount();
  if (next == all.waiting.end()) return all.busyFrame != frame;
  if (all.busyFrame == frame) return false;
  all.busyFrame = frame;
  const std::function<void()> build = std::move(next->build);
  all.waiting.erase(next);
  build();
  return false;
}

}  // namespace staged
