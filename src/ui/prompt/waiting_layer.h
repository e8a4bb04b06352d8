#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

/// The overlay behind wait_layer.h.
class WaitingLayer : public Layer {
 public:
  /// Unless it waits to be removed, the overlay goes by itself after this long.
  static constexpr float timeOutSeconds = 15;
  /// The turning mark that it shows.
  static constexpr std::string_view actionFile = "loading.act";

  /// The one of the running scene, if it has one.
  static WaitingLayer* current();
  static WaitingLayer* of(const Scene* scene);

  bool init();
  void addCmdType(std::string_view name, bool breakTouch, bool waitingForRemove);
  /// Removes the name, and the overlay with the last one.
  void handleClose(std::string_view name);
  const std::vector<std::string>& pendingNames() const { return pendingNames_; }

  TouchReach reachOf(const Touch& /*touch*/) const override { return {.claims = breakTouch_}; }

 private:
  void waiting(float seconds);

  float elapsed_ = 0;
  bool breakTouch_ = false;
  bool waitingForRemove_ = false;
  std::vector<std::string> pendingNames_;
};
