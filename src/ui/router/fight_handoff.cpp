#include "ui/router/fight_handoff.h"

#include <utility>

#include "core/constants/events.h"
#include "core/event_bus.h"
#include "ui/router/router.h"

void handFightsToBattle(Node& screen, SceneId returnScene, std::function<void()> onRefused) {
  subscribe(screen, event::replayBattle, [returnScene] { openScene(SceneId::Battle, returnScene); });
  if (onRefused) subscribe(screen, event::replayBattleFail, std::move(onRefused));
}
