#include "core/screen.h"

#include "core/engine_names.h"
#include "core/node_builders.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/base/service.h"
#include "platform/engine/scene/director.h"

namespace Utility {
namespace {

constexpr float shakeSeconds = 0.05f;
constexpr int blinkZ = 10000;
constexpr int blinkTag = 123456;

struct DisplaySize {
  bool shown = false;
};

}  // namespace

Size getScreenSize() { return engine::winSize(); }

int getScreenWidth() { return static_cast<int>(getScreenSize().width); }

int getScreenHeight() { return static_cast<int>(getScreenSize().height); }

Rect getScreenRect() { return {{}, {static_cast<float>(getScreenWidth()), static_cast<float>(getScreenHeight())}}; }

void setDisplaySize(bool show) { engine::service<DisplaySize>().shown = show; }

bool isDisplaySizeShown() { return engine::service<DisplaySize>().shown; }

void shakeScreen(ShakeDirection direction, int amplitude, int times) {
  Scene* scene = engine::director().runningScene();
  if (!scene) return;
  scene->stopAllActions();
  scene->setPosition(0, 0);
  if (direction != ShakeDirection::Vertical && direction != ShakeDirection::Horizontal) return;

  const Point axis = direction == ShakeDirection::Vertical ? Point{0, 1} : Point{1, 0};
  const Action out = act::moveBy(shakeSeconds, axis * static_cast<float>(amplitude));
  scene->runAction(act::repeat(act::sequence(out, out.reversed()), times));
}

void blinkScreen(Color4 color) {
  if (auto* flash = addColorLayer(engine::director().runningScene(), color, getScreenRect(), blinkZ, blinkTag)) {
    flash->runAction(act::sequence(act::blink(0.3f, 3), act::removeSelf()));
  }
}

}  // namespace Utility
