#include "platform/engine/base/object.h"

namespace engine {

Object::~Object() { endLife(); }

Life Object::life() const {
  if (!alive_) alive_ = std::make_shared<bool>(!ended_);
  return Life(alive_);
}

void Object::atEnd(std::function<void()> step) {
  if (ended_) return step();
  endSteps_.push_back(std::move(step));
}

void Object::endLife() {
  ended_ = true;
  if (alive_) *alive_ = false;
  while (!endSteps_.empty()) {
    const auto step = std::move(endSteps_.back());
    endSteps_.pop_back();
    step();
  }
}

}  // namespace engine
