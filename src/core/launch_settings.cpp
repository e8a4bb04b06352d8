/*
 * Fills the shared `LaunchSettings` from a property list; whoever reads the settings before
 * `readLaunchSettings` has run sees the defaults. A key that the file lacks leaves its field as it
 * was.
 */
#include "core/launch_settings.h"

#include <cstdlib>

#include "platform/engine/base/service.h"
#include "platform/engine/resource/plist.h"

LaunchSettings& launchSettings() { return engine::service<LaunchSettings>(); }

void readLaunchSettings() {
  const engine::Plist file = engine::readPlist("launchSettings.plist");
  const auto readText = [&file](std::string_view key, std::string& field) {
    if (file.has(key)) field = file[key].text();
  };
  LaunchSettings& settings = launchSettings();
  readText("loginServiceHost", settings.loginServiceHost);
  settings.loginPort = file["loginPort"].integer(settings.loginPort);
  readText("signingConstant", settings.signingConstant);
  readText("siteUrl", settings.siteUrl);
  readText("guideUrl", settings.guideUrl);
  readText("sharePictureUrl", settings.sharePictureUrl);
  readText("socialPageUrl", settings.socialPageUrl);

  // The key is replaced whole or not at all: a list of other than four parts leaves it alone.
  // Parts are read in base 16, so "1f" gives 31.
  const auto keyParts = file["textureKey"].items();
  if (keyParts.size() != settings.textureKey.size()) return;
  std::transform(keyParts.begin(), keyParts.end(), settings.textureKey.begin(), [](const engine::Plist& part) {
    return static_cast<std::uint32_t>(std::strtoul(part.text().c_str(), nullptr, 16));
  });
}
