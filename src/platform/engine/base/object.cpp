#include "platform/engine/base/object.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace engine {
namespace {

/// Where life flags come from. A block is taken when every flag is out, and blocks grow as more are out at once.
class LifeFlags {
 public:
  LifeFlag* take() {
    const std::scoped_lock lock(mutex_);
    if (!free_) free_ = givenBack_.exchange(nullptr, std::memory_order_acquire);
    if (!free_) grow();
    LifeFlag* flag = std::exchange(free_, free_->nextFree);
    flag->holders.store(1, std::memory_order_relaxed);
    flag->alive.store(true, std::memory_order_relaxed);
    return flag;
  }

  /// On any thread, without the lock: a screen that closes gives back a flag for each of its nodes. Only `take`
  /// empties this stack, and always the whole of it at once, so that a flag can never be taken from under a push.
  /// The flags from `first` to `last` go together.
  void giveBack(LifeFlag* first, LifeFlag* last) {
    last->nextFree = givenBack_.load(std::memory_order_relaxed);
    while (!givenBack_.compare_exchange_weak(last->nextFree, first, std::memory_order_release,
                                             std::memory_order_relaxed)) {
    }
  }

 private:
  void grow() {
    const std::size_t count = blocks_.empty() ? firstBlock : 2 * blockSize_;
    auto& block = blocks_.emplace_back(std::make_unique<LifeFlag[]>(count));
    for (std::size_t index = count; index-- > 0;) block[index].nextFree = std::exchange(free_, &block[index]);
    blockSize_ = count;
  }

  static constexpr std::size_t firstBlock = 256;

  std::mutex mutex_;
  std::vector<std::unique_ptr<LifeFlag[]>> blocks_;
  std::size_t blockSize_ = 0;
  LifeFlag* free_ = nullptr;
  std::atomic<LifeFlag*> givenBack_{nullptr};
};

/// Never destroyed: a `Life` may be let go of by another static's destructor, or by a thread, at exit.
LifeFlags& lifeFlags() {
  static auto* const flags = new LifeFlags;
  return *flags;
}

thread_local LivesEnding* openOnThisThread = nullptr;

}  // namespace

void Life::release(LifeFlag* flag) {
  if (!flag) return;
  // The only holder lets go without a read-modify-write, which would wait for the flag's memory and hold up all that
  // comes after it: with no other holder, no other can come to hold it meanwhile.
  if (flag->holders.load(std::memory_order_acquire) != 1 && flag->holders.fetch_sub(1, std::memory_order_acq_rel) != 1)
    return;
  if (LivesEnding* open = openOnThisThread) return open->keep(flag);
  lifeFlags().giveBack(flag, flag);
}

LivesEnding::LivesEnding() : outer_(std::exchange(openOnThisThread, this)) {}

LivesEnding::~LivesEnding() {
  openOnThisThread = outer_;
  if (first_) lifeFlags().giveBack(first_, last_);
}

void LivesEnding::keep(LifeFlag* flag) {
  flag->nextFree = first_;
  first_ = flag;
  if (!last_) last_ = flag;
}

Object::~Object() {
  endLife();
  Life::release(flag_);
}

Life Object::life() const {
  if (!flag_) {
    flag_ = lifeFlags().take();
    if (ended_) flag_->alive.store(false, std::memory_order_relaxed);
  }
  return Life(flag_);
}

void Object::atEnd(std::function<void()> step) {
  if (ended_) return step();
  endSteps_ = std::make_unique<EndStep>(EndStep{std::move(step), std::move(endSteps_)});
}

void Object::endLife() {
  ended_ = true;
  if (flag_) flag_->alive.store(false, std::memory_order_relaxed);
  while (endSteps_) {
    const std::unique_ptr<EndStep> first = std::exchange(endSteps_, std::move(endSteps_->next));
    first->step();
  }
}

}  // namespace engine
