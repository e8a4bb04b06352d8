/*
 * Puts a fight into the model as if the server had just answered, opens it through the router and
 * reads the running battle back from the screen. A test calls store, may then alter the stored
 * fight, and calls watch; playToTheEnd or skip carries the fight to its result. The routes leading
 * out of a battle are replaced, so leaving one ends in an empty scene and fills returnedTo and
 * returnedWith.
 */
#include "tests/battle/battle_fixture.h"

#include <fmt/format.h>

#include "client/battle/battle_parsers.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/progress.h"
#include "platform/engine/scene/scheduler.h"
#include "ui/router/route_table.h"

namespace {

// Searches depth first, starting with the root itself, and answers the first match or null.
UILayer* findLayout(Node& root, std::string_view file) {
  if (auto* screen = dynamic_cast<UILayer*>(&root); screen && screen->layoutName() == file) return screen;
  for (Node* child : root.children()) {
    if (UILayer* found = findLayout(*child, file)) return found;
  }
  return nullptr;
}

}  // namespace

Battle::Battle() {
  using enum SceneId;
  for (SceneId id : {Home, Atlas, AtlasLevel, Bag, Skill, Forge, TrialTower, LeagueWarRace, Friend, ArenaNew, Carnival,
                     DefCoastMechaInfo}) {
    routeTable().replace(id, [this, id](SceneId origin, const RouteArgument& argument) {
      EXPECT_EQ(origin, SceneId::Battle);
      returnedTo = id;
      returnedWith = argument;
      return make<Scene>();
    });
  }
}

void Battle::store(std::string_view fragment) {
  // The doubled braces are fmt's escapes: "@wonDuel" expands to {"@": "fightRewards", "bat":
  // "@wonDuel"}.
  const sfs::Value reply = server.expand(fmt::format(R"({{"@": "fightRewards", "bat": "{}"}})", fragment));
  const Reply fight(*reply.get<sfs::Object>());
  NetPort::updateBattleInfo(fight.object("bat"), true, HeroKind::Player);
  NetPort::updateBattlePrizeInfo(fight);
}

BattleLayer& Battle::watch(SceneId origin, RouteArgument argument) {
  open(SceneId::Battle, origin, std::move(argument));
  return *waitFor<BattleLayer>();
}

BattleLayer& Battle::watch(std::string_view fragment, SceneId origin) {
  store(fragment);
  return watch(origin);
}

void Battle::playToTheEnd() {
  waitUntil([] { return shown<BattleLayer>()->isBattleOver(); }, 120);
  // The pause shrinks with the speed of the game: 0.6 at speed 1, 0.2 at speed 3.
  wait(0.6 / timeScale());
}

void Battle::skip() {
  tap("btn_skip");
  playToTheEnd();
}

float Battle::timeScale() { return engine::scheduler().timeScale(); }

float Battle::barOf(std::string_view picture) {
  const Node* hidden = shown<BattleLayer>()->node(picture);
  // The bar is recognised by having exactly the position of the picture it replaces. Without one
  // the answer is -1, which no real percentage can equal.
  for (Node* sibling : hidden->parent()->children()) {
    const auto* bar = dynamic_cast<Progress*>(sibling);
    if (bar && bar->position() == hidden->position()) return bar->percentage();
  }
  return -1;
}

std::string Battle::hud(std::string_view label) { return shown<BattleLayer>()->node<Label>(label)->text(); }

UILayer* Battle::layout(std::string_view file) { return findLayout(scene(), file); }
