#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

namespace engine {

class Action;
class Node;

/// One run of an action on a node.
struct Playback {
  Node& node;
  /// Set when a call-back stops the action or removes the node; nothing more of the action happens then.
  bool stopped = false;
  /// How many more rounds loops may finish this frame. It bounds the work that a damaged action file can ask for.
  int roundsLeft = 0;
};

/// The room that a running action makes its copies of what it is made of in, so that they are made, walked and freed
/// together with it rather than as dozens of small blocks spread among everything else. Its owner keeps it for as long
/// as the copies live.
class CopyBlock {
 public:
  /// What every piece is rounded up to, and the most alignment that one may need.
  static constexpr std::size_t grain = alignof(void*);

  /// Has room for nothing.
  CopyBlock() = default;
  CopyBlock(std::byte* bytes, std::size_t size) : bytes_(bytes), size_(size) {}

  /// Room for `size` bytes; null when the block is full, and the copy goes on the heap instead.
  void* take(std::size_t size) {
    size = roomFor(size);
    if (size > size_ - used_) return nullptr;
    return bytes_ + std::exchange(used_, used_ + size);
  }

  static constexpr std::size_t roomFor(std::size_t size) { return (size + grain - 1) / grain * grain; }

 private:
  std::byte* bytes_ = nullptr;
  std::size_t size_ = 0;
  std::size_t used_ = 0;
};

/// What an action and its copies share and never change, counted in itself: a copy holds one pointer to it, where a
/// shared pointer would be two.
template <class T>
class Shared {
 public:
  Shared() = default;
  template <class... Args>
  static Shared make(Args&&... args) {
    Shared made;
    made.block_ = new Block(std::forward<Args>(args)...);
    return made;
  }
  Shared(const Shared& other) : block_(other.block_) {
    if (block_) block_->holders.fetch_add(1, std::memory_order_relaxed);
  }
  Shared(Shared&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  Shared& operator=(Shared other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~Shared() {
    if (block_ && block_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block_;
  }

  const T& operator*() const { return block_->value; }
  const T* operator->() const { return &block_->value; }

 private:
  struct Block {
    template <class... Args>
    explicit Block(Args&&... args) : value(std::forward<Args>(args)...) {}

    std::atomic<long> holders{1};
    const T value;
  };

  Block* block_ = nullptr;
};

/// The inside of an action. Most are made with `act::tween` rather than by deriving from this.
class Motion {
 public:
  explicit Motion(double duration) : duration_(duration > 0 ? duration : 0) {}
  virtual ~Motion() = default;

  double duration() const { return duration_; }

  virtual std::unique_ptr<Motion> clone() const = 0;
  /// A copy made in `block`, where it has room; on the heap otherwise.
  virtual Action copyIn(CopyBlock& block) const;
  /// The room that a copy made in a block takes there, with all that it makes ready.
  virtual std::size_t copyRoom() const { return 0; }
  /// The room that `ready` takes in a block.
  virtual std::size_t readyRoom() const { return 0; }
  virtual Action reversed() const = 0;
  /// Makes whatever its rounds will run, in `block` where it has room, so that playing it allocates nothing after
  /// its first start. A composite makes its running copies here, or as it first enters each, if it was not made ready.
  virtual void ready(CopyBlock&) {}
  /// Called before the first `seek` of every round.
  virtual void start(Node& node) = 0;
  /// Shows the motion as it is `time` seconds in. An easing may ask for a time a little outside the duration.
  virtual void seek(Playback& playback, double time) = 0;

 private:
  double duration_;
};

/// Something a node does over time. A plain value: a copy runs independently. See actions.h for how to make one.
class Action {
 public:
  /// Does nothing, in no time.
  Action() = default;
  explicit Action(std::unique_ptr<Motion> motion) : bits_(reinterpret_cast<std::uintptr_t>(motion.release())) {}
  Action(const Action& other) : Action(other ? other.motion()->clone() : nullptr) {}
  Action(Action&& other) noexcept : bits_(std::exchange(other.bits_, 0)) {}
  Action& operator=(const Action& other) { return *this = Action(other); }
  Action& operator=(Action&& other) noexcept {
    if (this == &other) return *this;
    const Action gone(std::move(*this));
    bits_ = std::exchange(other.bits_, 0);
    return *this;
  }
  ~Action() {
    if (bits_ & inBlock) {
      motion()->~Motion();  // its block is freed by its owner, after it
    } else {
      delete motion();
    }
  }

  explicit operator bool() const { return bits_ != 0; }
  /// In seconds; infinite for one that goes on for ever.
  double duration() const { return bits_ ? motion()->duration() : 0; }
  /// The same played backwards. An action towards a fixed goal is its own reverse.
  Action reversed() const { return bits_ ? motion()->reversed() : Action(); }

  /// A copy made in `block`, where it has room.
  Action copyIn(CopyBlock& block) const { return bits_ ? motion()->copyIn(block) : Action(); }
  /// The room that a copy made in a block and made ready there takes.
  std::size_t copyRoom() const { return bits_ ? motion()->copyRoom() : 0; }
  /// The room that `ready` takes in a block.
  std::size_t readyRoom() const { return bits_ ? motion()->readyRoom() : 0; }
  void ready(CopyBlock& block) {
    if (bits_) motion()->ready(block);
  }
  void start(Node& node) {
    if (bits_) motion()->start(node);
  }
  void seek(Playback& playback, double time) {
    if (bits_ && !playback.stopped) motion()->seek(playback, time);
  }

 private:
  template <class Kind>
  friend class MotionOf;

  /// Marks a motion that lives in a block, in the pointer's lowest bit, which a motion's alignment leaves free.
  static constexpr std::uintptr_t inBlock = 1;

  static Action placed(Motion* motion) {
    Action action;
    action.bits_ = reinterpret_cast<std::uintptr_t>(motion) | inBlock;
    return action;
  }

  Motion* motion() const { return reinterpret_cast<Motion*>(bits_ & ~inBlock); }

  std::uintptr_t bits_ = 0;
};

inline Action Motion::copyIn(CopyBlock&) const { return Action(clone()); }

/// A motion that copies itself, as `Kind`, on the heap or in a block.
template <class Kind>
class MotionOf : public Motion {
 public:
  using Motion::Motion;

  std::unique_ptr<Motion> clone() const override { return std::make_unique<Kind>(self()); }
  Action copyIn(CopyBlock& block) const override {
    static_assert(alignof(Kind) <= CopyBlock::grain);
    if (void* room = block.take(sizeof(Kind))) return Action::placed(new (room) Kind(self()));
    return Action(clone());
  }
  std::size_t copyRoom() const override { return CopyBlock::roomFor(sizeof(Kind)) + readyRoom(); }

 private:
  const Kind& self() const { return static_cast<const Kind&>(*this); }
};

}  // namespace engine
