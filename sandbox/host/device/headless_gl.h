#pragma once

#include "platform/engine/base/geometry.h"

namespace sandbox {

/// A GLES2 context that needs no display, current on this thread for as long as the object lives.
class HeadlessGl {
 public:
  explicit HeadlessGl(engine::Size frameSize);
  HeadlessGl(const HeadlessGl&) = delete;
  HeadlessGl& operator=(const HeadlessGl&) = delete;
  ~HeadlessGl();

  /// False, after a log line, when the machine has no such context to give.
  bool ok() const { return ok_; }

 private:
  // EGL's handles, spelled out to keep its headers and their macros from spreading.
  void* display_ = nullptr;
  void* surface_ = nullptr;
  void* context_ = nullptr;
  bool ok_ = false;
};

}  // namespace sandbox
