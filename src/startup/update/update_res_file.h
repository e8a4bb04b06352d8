#pragma once

#include <functional>

#include "core/engine_names.h"
#include "startup/update/resource_update_manager.h"

class UpdateView;

/// One run of the resource update as the player sees it: nothing while all is current, a bar while packages come, and
/// after a failure a box that tries again.
class UpdateResFile final : private ResourceUpdateManagerDelegate {
 public:
  /// Starts at once. `root` takes the bar, and must outlive this.
  UpdateResFile(Node& root, std::function<void()> onComplete);

 private:
  void isNeedUpdate() override;
  void zipDownProgress(double total, double done) override;
  void zipUpdateComplete(UpdateStatus status) override;

  void showFailedAlert(UpdateStatus status);

  Node& root_;
  std::function<void()> onComplete_;
  Handle<UpdateView> view_;
  ResourceUpdateManager manager_{*this};
};
