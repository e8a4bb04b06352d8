#include "platform/engine/base/service.h"

#include <vector>

namespace engine {
namespace {

using Steps = std::vector<std::function<void()>>;

// Never destroyed, so that services stay reachable when the process ends without a shutdown.
Steps& preparations() {
  static auto& steps = *new Steps;
  return steps;
}

Steps& destructors() {
  static auto& steps = *new Steps;
  return steps;
}

bool runLast(Steps& steps) {
  if (steps.empty()) return false;
  const auto step = std::move(steps.back());
  steps.pop_back();
  step();
  return true;
}

}  // namespace

void detail::onShutDown(std::function<void()> destroy) { destructors().push_back(std::move(destroy)); }

void beforeShutDown(std::function<void()> step) { preparations().push_back(std::move(step)); }

void shutDownServices() {
  // A step may bring a service back to life, which then joins the lists again.
  while (runLast(preparations()) || runLast(destructors())) {
  }
}

}  // namespace engine
