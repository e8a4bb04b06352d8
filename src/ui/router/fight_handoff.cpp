#include "ui/router/fight_handoff.h"

#include <string>
#include <string_view>
#include <utility>

#include "core/constants/events/battle.h"
#include "core/event_bus.h"
#include "platform/engine/base/service.h"
#include "ui/router/router.h"

namespace {

/// The one ask that is answered: whoever asks next, or answers it, ends it for all.
constexpr std::string_view askGroup = "FightHandoff";

/// The ask that is answered, which lasts as long as the game's other services.
struct FightAsk {
  /// Null when none is.
  engine::Handle<const engine::Object> asker;
};

engine::Handle<const engine::Object>& currentAsker() { return engine::service<FightAsk>().asker; }

void endAsk() {
  currentAsker() = nullptr;
  EventListener& bus = EventListener::sharedEventListener();
  bus.removeEventWithEventType(event::replayBattle.name, askGroup);
  bus.removeEventWithEventType(event::replayBattleFail.name, askGroup);
}

}  // namespace

void askForFight(engine::Object& asker, SceneId returnScene, std::function<void()> onRefused, RouteArgument argument) {
  endAsk();
  currentAsker() = &asker;
  // Tied to the asker, so that an ask ends with it.
  const SubscriptionOptions options{.classType = std::string(askGroup)};
  subscribe(
      asker, event::replayBattle,
      [returnScene, argument = std::move(argument)] {
        const RouteArgument given = argument;
        endAsk();
        openScene(SceneId::Battle, returnScene, given);
      },
      options);
  subscribe(
      asker, event::replayBattleFail,
      [onRefused = std::move(onRefused)] {
        const std::function<void()> refused = onRefused;
        endAsk();
        if (refused) refused();
      },
      options);
}

void withdrawFight(const engine::Object& asker) {
  if (currentAsker() == &asker) endAsk();
}

void playHeldFight(SceneId returnScene, RouteArgument argument) {
  endAsk();
  openScene(SceneId::Battle, returnScene, std::move(argument));
}
