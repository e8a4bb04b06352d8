#include "ui/router/fight_handoff.h"

#include <optional>
#include <utility>

#include "core/constants/events.h"
#include "core/event_bus.h"
#include "platform/engine/base/service.h"
#include "ui/router/router.h"

namespace {

/// The one fight that is awaited, and who awaits it.
class FightHandoff : public engine::Object {
 public:
  FightHandoff() {
    subscribe(*this, event::replayBattle, [this] {
      if (const std::optional<Ask> ask = take()) openScene(SceneId::Battle, ask->returnScene);
    });
    subscribe(*this, event::replayBattleFail, [this] {
      if (std::optional<Ask> ask = take(); ask && ask->onRefused) ask->onRefused();
    });
  }
  ~FightHandoff() override { endLife(); }

  void await(engine::Object& asker, SceneId returnScene, std::function<void()> onRefused) {
    ask_ = Ask{&asker, returnScene, std::move(onRefused)};
  }

 private:
  struct Ask {
    engine::Handle<engine::Object> asker;
    SceneId returnScene;
    std::function<void()> onRefused;
  };

  /// The ask, once: a second fight or refusal for it finds none.
  std::optional<Ask> take() {
    std::optional<Ask> ask = std::exchange(ask_, std::nullopt);
    if (ask && !ask->asker) return std::nullopt;
    return ask;
  }

  std::optional<Ask> ask_;
};

}  // namespace

void askForFight(engine::Object& asker, SceneId returnScene, std::function<void()> onRefused) {
  engine::service<FightHandoff>().await(asker, returnScene, std::move(onRefused));
}
