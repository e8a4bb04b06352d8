/*
 * Launches the game once and passes the window's background and foreground events on to it. The
 * application lives in a service and is null until init creates it, which is what the other entry
 * points test.
 */
#include "game/native_entry.h"

#include <memory>

#include "app/app_delegate.h"
#include "core/launch_settings.h"
#include "game/wiring.h"
#include "platform/engine/base/service.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/director.h"

namespace {

struct Launched {
  std::unique_ptr<engine::Application> application;
};

std::unique_ptr<engine::Application>& application() { return engine::service<Launched>().application; }

}  // namespace

namespace NativeEntry {

void setFolders(std::filesystem::path resources, std::filesystem::path writable) {
  engine::files::setResourceFolder(std::move(resources));
  engine::files::setWritableFolder(std::move(writable));
  readLaunchSettings();
}

void init(engine::Size window) {
  // A second call leaves here, before the frame size is set, so it does not resize the window
  // either.
  if (application()) return;
  engine::director().setFrameSize(window);
  wireGame();
  application() = std::make_unique<GameApplication>();
  // Hands the application's destruction to the engine's shutdown, with the hook in place before
  // the launch begins.
  engine::beforeShutDown([] { application().reset(); });
  application()->applicationDidFinishLaunching();
}

void enterBackground() {
  if (!application()) return;
  engine::touchDispatcher().cancelTouches();
  application()->applicationDidEnterBackground();
}

void enterForeground() {
  if (application()) application()->applicationWillEnterForeground();
}

}  // namespace NativeEntry
