#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/base/object.h"

namespace engine {

/// Carries named notices from the platform to whoever observes them, at once and in the order of registration. Main
/// thread only. Observers may come and go while a notice is delivered.
class NotificationCenter {
 public:
  using Callback = std::function<void(const std::any& data)>;

  /// Ends with the observer. Observing the same name again changes nothing.
  void addObserver(const Object& observer, std::string_view name, Callback callback);
  void post(std::string_view name, const std::any& data = {});

 private:
  struct Observation {
    const Object* observer;
    Life life;
    std::string name;
    Callback callback;
  };

  Observation* find(const Object& observer, std::string_view name) const;

  std::vector<std::shared_ptr<Observation>> observations_;
};

NotificationCenter& notificationCenter();

}  // namespace engine
