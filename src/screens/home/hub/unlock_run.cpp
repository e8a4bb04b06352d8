/*
 * Plays the unlock queue as a chain of callbacks: closing the notice turns the globe, the end of
 * the turn raises the building, and the end of that calls unLockOver, which starts on the next
 * feature. playing_ stays true along the chain and keeps a second one from starting. Once a notice
 * has closed, every branch has to reach unLockOver, or the run would count as playing for good.
 */
#include "screens/home/hub/unlock_run.h"

#include <vector>

#include "client/client.h"
#include "client/player/player.h"
#include "client/player/unlocks.h"
#include "core/sounds.h"
#include "core/store/flags.h"
#include "platform/engine/action/actions.h"
#include "screens/home/hub/effects.h"
#include "screens/home/hub/unlock_info_layer.h"
#include "ui/router/router.h"

namespace {

constexpr float pauseBeforeRising = 0.5f;
constexpr float pauseBeforeSparks = 1.3f;

ActionSprite* addSparks(Node& building, std::string_view actionFile, Point at = anchor::centre) {
  ActionSprite* sparks = addEffect(building, actionFile, {.at = at});
  // The building starts to rise after 0.5 seconds, so the sparks come 0.8 seconds into that.
  sparks->playAniDelay(pauseBeforeSparks, PlayMode::Stored, true);
  return sparks;
}

/// The halo is drawn for the arena. The tower is slender, and every other building smaller.
void addHalo(Node& building, UnlockFeature type) {
  const bool isTower = type == UnlockFeature::Tower;
  Node* halo = addSparks(building, "home-jiesuo4.act", isTower ? Point{0.5f, 0.2f} : anchor::centre);
  // The tower's halo is narrowed in width only and keeps its full height; the 0.7 below shrinks
  // both.
  if (isTower) {
    halo->setScaleX(0.4f);
  } else if (type != UnlockFeature::Arena) {
    halo->setScale(0.7f);
  }
}

}  // namespace

void UnlockRun::start() {
  if (playing_ || client().player.unlockQueue.empty()) return;
  // Set before the delayed call, so that a second start within the same frame does nothing.
  playing_ = true;
  screen_.after("unLockRun", 0, [this] { showNotice(); });
}

void UnlockRun::showNotice() {
  const std::vector<UnlockFeature>& queue = client().player.unlockQueue;
  // The queue is read again because it may have emptied since start. Clearing the flag then lets a
  // later start work.
  playing_ = !queue.empty();
  if (!playing_) return;
  // Copied, because the queue may have changed by the time the notice closes.
  const UnlockFeature type = queue.front();
  openPopupOn(screen_, LayerId::UnlockInfo, PopupOpenStyle::Plain,
              UnlockNotice{.feature = type, .onClosed = {screen_, [this, type] { unLockScrollEarth(type); }}});
}

void UnlockRun::unLockScrollEarth(UnlockFeature type) {
  const FeatureInfo* feature = featureUnlockedAs(type);
  // The home layout of a release that came before the feature lacks its building; the unlock then ends with its notice.
  const Handle<Node> building = feature ? screen_.find(feature->building.node) : nullptr;
  if (!building) return unLockOver(type);
  const FeatureUnlock* unlock = &*feature->unlock;
  // The building is held by handle and tested again, as it may be gone when the turn ends. The
  // unlock is held by plain pointer, so the table entry must outlive the turn.
  globe_.scrollToDes(unlock->globeRotation, [this, unlock, building] {
    building ? raiseBuilding(*unlock, *building) : unLockOver(unlock->type);
  });
}

void UnlockRun::raiseBuilding(const FeatureUnlock& unlock, Node& building) {
  Utility::playSoundEffect("unlock.wav");
  const Action rise = ActionSprite::spriteWithActionFile("home-jiesuo.act")->getActionDataWithIndex(0);
  // If the action file yields no rise, an empty delay takes its place, so the sequence still
  // reaches unLockOver.
  building.runAction(act::sequence(act::delay(pauseBeforeRising), rise ? rise : act::delay(0),
                                   act::call([this, type = unlock.type] { unLockOver(type); })));
  for (const int helpType : unlock.helpTypes) DataBase::saveHelpAutoPopup(helpType, HelpPopup::due);

  addSparks(building, "home-jiesuo2.act", anchor::bottom);
  addSparks(building, "home-jiesuo3.act");
  addHalo(building, unlock.type);
  addSparks(building, "ui-jiangliTX.act");
}

void UnlockRun::unLockOver(UnlockFeature type) {
  // The feature is reported before the restart, so that it is not at the front of the queue again.
  // playing_ must be cleared in between, or start would return at once.
  Utility::unlockAnnounced(type);
  playing_ = false;
  start();
}
