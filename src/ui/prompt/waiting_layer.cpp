/*
 * Keeps one overlay on the running scene, found by its tag, while named waits are pending.
 * `addWaitLayer` creates it on first use and adds a name; `removeWaitLayer` takes a name off, and
 * the overlay goes with the last one. Independently of the names, `waiting` adds up frame time and
 * removes the overlay past the limit.
 */
#include "ui/prompt/waiting_layer.h"

#include "core/battle_run.h"
#include "core/lists.h"
#include "core/node_geometry.h"
#include "platform/engine/scene/director.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/wait_layer.h"
#include "ui/screen/create_screen.h"

namespace {

constexpr int overlayTag = 29384;
constexpr int overlayZ = 1000;
constexpr int touchPriority = -100;

}  // namespace

WaitingLayer* WaitingLayer::current() { return of(engine::director().runningScene()); }

WaitingLayer* WaitingLayer::of(const Scene* scene) {
  return scene ? scene->childByTag<WaitingLayer>(overlayTag) : nullptr;
}

bool WaitingLayer::init() {
  Utility::addChildInCenterPos(this, ActionSprite::spriteWithActionFile(actionFile))->playAni(PlayMode::Loop);
  listenToTouches(touchPriority);
  everyFrame("waiting", [this](float seconds) { waiting(seconds); });
  return true;
}

void WaitingLayer::addCmdType(std::string_view name, bool breakTouch, bool waitingForRemove) {
  breakTouch_ = breakTouch;
  waitingForRemove_ = waitingForRemove;
  // A name is kept once however often it is added, so a single removal ends it.
  if (!Utility::contains(pendingNames_, name)) pendingNames_.emplace_back(name);
}

void WaitingLayer::handleClose(std::string_view name) {
  logLine("**** WaitingLayer::handleClose cmdType = {} size = {}", name, pendingNames_.size());
  std::erase(pendingNames_, name);
  if (pendingNames_.empty()) removeFromParent();
}

void WaitingLayer::waiting(float seconds) {
  if (waitingForRemove_) return;
  // The time belongs to the overlay, not to a name: one added after 10 seconds does not start the
  // count anew. While the time-out is suspended the count stands still, and it goes on from there
  // afterwards.
  elapsed_ += seconds;
  if (elapsed_ > WaitingLayer::timeOutSeconds) removeFromParent();
}

void Utility::addWaitLayer(std::string_view name, bool breakTouch, bool waitingForRemove) {
  logLine("addWaitLayer sCmdType = {} isBreakTouch = {:d} isWaitingForRemove = {:d} g_is_battleing = {:d}", name,
          breakTouch, waitingForRemove, battleRun::exists());
  Scene* scene = engine::director().runningScene();
  if (battleRun::exists() || !scene) return;
  logLine("pRunScene");

  WaitingLayer* overlay = WaitingLayer::current();
  logLine("{}", overlay ? "pLayer" : "!pLayer");
  if (!overlay) overlay = scene->addChild(createScreen<WaitingLayer>(), overlayZ, overlayTag);
  overlay->addCmdType(name, breakTouch, waitingForRemove);
}

void Utility::removeWaitLayer(std::string_view name) {
  logLine("removeWaitLayer sCmdType = {} ", name);
  // Without an overlay, as after a time-out, the call only logs.
  if (WaitingLayer* overlay = WaitingLayer::current()) overlay->handleClose(name);
}
