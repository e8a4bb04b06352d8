/*
 * Takes the game through launch, background and return. Launch sets up the screen, starts the film
 * and puts up an empty scene; introFinished() then tells others when the film is over. Going to
 * the background pauses the director and music and may give up the connection, and the return
 * undoes this in turn. The end of the film is kept in an engine service, so it can be read without
 * the application object.
 */
#include "app/app_delegate.h"

#include "app/app_install.h"
#include "app/global_event.h"
#include "client/client.h"
#include "client/player/player_queries.h"
#include "core/battle_run.h"
#include "core/bridge/middle.h"
#include "core/connection_hold.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "core/random.h"
#include "core/screen.h"
#include "core/store/settings.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/resource/disk_writer.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scheduler.h"

namespace {

constexpr float narrowestDesign = 960;
constexpr float widestDesign = 1136;
constexpr float lowestDesign = 640;

constexpr std::string_view publisherFolder = "Ravo_Resources/";

struct Intro {
  bool finished = false;
};

bool& introEnded() { return engine::service<Intro>().finished; }

// Asked on the way out and again on the way back, so the two answers can differ if the state
// changed in between.
bool mayDropConnection() { return connectionHold::mayDrop() && !Utility::isCheckTeach(); }

}  // namespace

// Keeps the window's proportions. A window of 2048 by 1536 gets 1136 by 852. One of 1920 by 1080
// would get 1136 by 639, which is too low, so the height is set to 640 and the width grows to
// about 1138.
engine::Size designSizeFor(engine::Size window) {
  const float width = std::clamp(window.width, narrowestDesign, widestDesign);
  const float height = window.height * (width / window.width);
  if (height >= lowestDesign) return {width, height};
  return {window.width * (lowestDesign / window.height), lowestDesign};
}

GameApplication::GameApplication() : intro_(VideoPlayer::shared()) {}

GameApplication::~GameApplication() {
  // The player is shared and not owned here, so it must not keep a pointer to this object.
  intro_.setDelegate(nullptr);
  introEnded() = false;
}

bool GameApplication::applicationDidFinishLaunching() {
  AppInstallManager::checkDocumentResources();
  auto& director = engine::director();
  Utility::setDisplaySize(false);
  director.setDesignSize(designSizeFor(director.frameSize()));
  Middle::setIOSPlatform();
  playIntro();
  GlobalEvent::sharedGlobalEvent();
  Utility::resetRandomSeed();
  engine::files::searchFirst(publisherFolder);
  director.replaceScene(engine::make<engine::Scene>());
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  engine::logLine("applicationDidEnterBackground");
  engine::director().pause();
  intro_.stop();
  engine::audio().pauseMusic();
  if (mayDropConnection()) {
    logLine("appResignActive");
    model().appResignActive();
  }
  Middle::setIdleTimerDisabledJNI(false);
  // A game in the background may be ended without a word: what it saved must be on the storage by then.
  engine::files::waitForWrites();
}

void GameApplication::applicationWillEnterForeground() {
  engine::logLine("applicationWillEnterForeground");
  engine::director().resume();
  engine::audio().resumeMusic();
  // A battle that is under way keeps its own time scale.
  if (!battleRun::exists()) engine::scheduler().setTimeScale(1);
  // The film was taken off the screen on the way out, so its end will never be reported.
  if (intro_.isPlaying()) playFinished();

  // Without a network the rest is skipped: the model is not told, the idle timer stays as it was
  // and the event is not fired.
  if (!Middle::checkNetwork()) return;
  if (mayDropConnection()) {
    logLine("appBecomeActive");
    model().appBecomeActive();
  }
  if (DataBase::settings().isPower) Middle::setIdleTimerDisabledJNI(true);
  fire(event::willEnterForeground);
}

bool introFinished() { return introEnded(); }

// Reached from the player when the film ends, and from applicationWillEnterForeground when it was
// cut short.
void GameApplication::playFinished() { introEnded() = true; }

void GameApplication::playIntro() {
  // Cleared and given its delegate before play(), so that an end reported at once is neither
  // missed nor overwritten.
  introEnded() = false;
  intro_.setDelegate(this);
  intro_.setFilePath(iPlatform < platformCode::phone ? "ipad/finalcut" : "iphone/finalcut", "mp4");
  intro_.play();
}
