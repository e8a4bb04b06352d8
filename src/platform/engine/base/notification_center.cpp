/*
 * Keeps observations in one list and calls those whose name matches; the ended ones are skipped at
 * once but removed only when an observer is added.
 */
#include "platform/engine/base/notification_center.h"

#include "platform/engine/base/service.h"

namespace engine {

void NotificationCenter::addObserver(const Object& observer, std::string_view name, Callback callback) {
  std::erase_if(observations_, [](const auto& observation) { return !observation->life.alive(); });
  if (find(observer, name)) return;
  observations_.push_back(
      std::make_shared<Observation>(Observation{&observer, observer.life(), std::string(name), std::move(callback)}));
}

void NotificationCenter::post(std::string_view name, const std::any& data) {
  // The copy lets a callback add observers without upsetting the loop; they first hear the next
  // notice.
  for (const auto& observation : std::vector(observations_)) {
    if (observation->life.alive() && observation->name == name) observation->callback(data);
  }
}

NotificationCenter::Observation* NotificationCenter::find(const Object& observer, std::string_view name) const {
  for (const auto& observation : observations_) {
    // The address alone does not do: a new object may lie where an ended observer was.
    if (observation->observer == &observer && observation->life.alive() && observation->name == name) {
      return observation.get();
    }
  }
  return nullptr;
}

NotificationCenter& notificationCenter() { return service<NotificationCenter>(); }

}  // namespace engine
