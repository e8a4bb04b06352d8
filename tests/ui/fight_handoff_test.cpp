/*
 * Checks which screen a fight belongs to when a tower and an arena pop-up above it both ask for
 * one. A test asks through askForFight, fires the event of a fight or of a refusal, and reads two
 * lists: the scenes that battles would return to, and the askers that were refused. One ask counts
 * at a time: a newer one takes the place of the older, which does not come back when the newer
 * ends.
 */
#include "ui/router/fight_handoff.h"

#include "core/constants/events/battle.h"
#include "core/event_bus.h"
#include "tests/support/ui/stage.h"
#include "ui/router/route_table.h"
#include "ui/screen/ui_layer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A tower screen, and an arena pop-up that covers it; both ask for fights of their own.
class FightHandoff : public Stage {
 protected:
  FightHandoff() {
    // Replaces the battle by an empty scene and notes the origin handed to the route.
    routeTable().add(SceneId::Battle, [this](SceneId origin) {
      battlesBackTo.push_back(origin);
      return make<Scene>();
    });
    tower = show(make<UILayer>());
  }

  void askFromTower() {
    askForFight(*tower, SceneId::TrialTower, [this] { refusedTo.push_back(SceneId::TrialTower); });
  }
  void coverWithArena() { arena = show(make<UILayer>()); }
  void askFromArena() {
    askForFight(*arena, SceneId::Arena, [this] { refusedTo.push_back(SceneId::Arena); });
  }
  void askFromBoth() {
    askFromTower();
    coverWithArena();
    askFromArena();
  }
  /// Long enough for any battle to have been built.
  void letBattlesLoad() { wait(3); }

  // Handles, because a test may remove a screen while the fixture still refers to it.
  Handle<UILayer> tower, arena;
  std::vector<SceneId> battlesBackTo, refusedTo;
};

TEST_F(FightHandoff, AFightGoesOnceToTheReturnSceneOfTheScreenThatAskedForIt) {
  askFromTower();
  coverWithArena();
  // The ask is still the tower's, since the arena covers it without asking. This event uses the
  // ask up.
  fire(event::replayBattle);
  // The battle's own next fight, which nobody here asked for.
  fire(event::replayBattle);
  letBattlesLoad();
  EXPECT_THAT(battlesBackTo, ElementsAre(SceneId::TrialTower));
  EXPECT_THAT(refusedTo, IsEmpty());
}

TEST_F(FightHandoff, ARefusalReachesOnlyTheAskerAndEndsItsAsk) {
  askFromBoth();
  fire(event::replayBattleFail);
  // The arena's ask ended with the first refusal, so this one finds nobody, not even the tower.
  fire(event::replayBattleFail);
  EXPECT_THAT(refusedTo, ElementsAre(SceneId::Arena));

  fire(event::replayBattle);
  letBattlesLoad();
  EXPECT_THAT(battlesBackTo, IsEmpty());
}

TEST_F(FightHandoff, AnAskEndsWithItsAskerAndLeavesTheScreenBelowOutOfIt) {
  askFromBoth();
  // The arena's ask goes with it, and the tower's, replaced before, stays ended: neither event
  // below has an effect.
  arena->removeFromParent();
  fire(event::replayBattleFail);
  fire(event::replayBattle);
  letBattlesLoad();
  EXPECT_THAT(battlesBackTo, IsEmpty());
  EXPECT_THAT(refusedTo, IsEmpty());

  askForFight(*tower, SceneId::TrialTower);
  fire(event::replayBattle);
  letBattlesLoad();
  EXPECT_THAT(battlesBackTo, ElementsAre(SceneId::TrialTower));
}

TEST_F(FightHandoff, AWithdrawnAskEndsOnlyWhileItIsTheNewest) {
  askFromBoth();
  // Changes nothing, as the arena's ask is the newest by now; the next call is the one that ends
  // it.
  withdrawFight(*tower);
  withdrawFight(*arena);
  fire(event::replayBattle);
  letBattlesLoad();
  EXPECT_THAT(battlesBackTo, IsEmpty());

  askFromTower();
  // The arena withdraws while the tower's ask is the newest, so the fight still goes ahead.
  withdrawFight(*arena);
  fire(event::replayBattle);
  letBattlesLoad();
  EXPECT_THAT(battlesBackTo, ElementsAre(SceneId::TrialTower));
  EXPECT_THAT(refusedTo, IsEmpty());
}

}  // namespace
