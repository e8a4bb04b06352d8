/*
 * Covers what depends on the device: its kind, the network, the screen's sleep, sharing and the
 * expansion file. Questions go out to Java, while the two expansion callbacks bring its news in
 * and pass it to the game as events.
 */
#include "core/bridge/java_classes.h"
#include "core/bridge/middle.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "core/launch_settings.h"
#include "core/store/flags.h"
#include "core/store/settings.h"
#include "core/words.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/director.h"
#include "platform/java/java.h"

namespace {

constexpr float wideWindow = 1100;
constexpr std::string_view gameTitle = "Stormrank";

void showMessageBox(std::string_view title, std::string_view message) {
  java::call(JavaClassName, "showMessageBox", title, message);
}

}  // namespace

namespace Middle {

void setIOSPlatform() {
  // No answer counts as a phone.
  const bool tablet = java::ask<bool>(JavaClassName, "isTablet").value_or(false);
  iPlatform = tablet ? platformCode::tablet : platformCode::phone;
  // The comparison is strict: a width of exactly 1100 is not wide. The window must already have
  // its size.
  iPlatformType = engine::winSize().width > wideWindow;
  engine::logLine("iplatform = {},isTablet = {:d}", iPlatform, tablet);
  // These are process-wide variables, which outlive the engine, so a later start in the same
  // process begins from the defaults.
  engine::beforeShutDown([] {
    iPlatform = platformCode::unknown;
    iPlatformType = false;
  });
}

bool checkNetwork() {
  // A missing answer counts as online, so a failed call does not bring up the warning.
  const bool online = java::ask<bool>(JavaClassName, "isConnectNetwork").value_or(true);
  if (!online) showMessageBox("", word("warningWord.plist", "network_error"));
  return online;
}

// With the power setting on, even `false` keeps the screen on.
void setIdleTimerDisabled(bool on) { setIdleTimerDisabledJNI(on || DataBase::settings().isPower); }

void screenShot(std::string_view /*text*/) {
  java::call(JavaClassName, "facebookShare", gameTitle, word("shareWord.plist", "share_to"),
             launchSettings().sharePictureUrl, launchSettings().socialPageUrl);
}

void updateUncompObbPercentage(int percent) { fire(event::updateUncompObbPercentage, percent); }

void uncompObbComplete(bool ok) {
  // The Java side has unpacked the expansion into the game's folders, which the game may have looked in before.
  engine::files::noteChange();
  // Fired after the change is noted, so listeners that look for the new files can find them.
  fire(event::uncompObbComplete, ok);
}

bool readUncompObb() { return DataBase::readUncompObb(); }

void saveUncompObb(bool done) { DataBase::saveUncompObb(done); }

}  // namespace Middle
