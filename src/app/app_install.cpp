/*
 * Compares the app's version with the one noted at an earlier launch and, if it differs or none
 * was noted, removes five folders of documents.
 */
#include "app/app_install.h"

#include "core/bridge/middle.h"
#include "core/constants/keys/session.h"
#include "core/store/record.h"

namespace {

/// Despite its name, it is true once the app has run.
constexpr std::string_view hasRunKey = "IsNewInstall";

}  // namespace

void AppInstallManager::checkDocumentResources() {
  Record record("AppInstallInfo");
  const std::string version = Middle::getBundShortleVersion();
  // Both must hold: a matching version without the flag still leads to the removal.
  if (record.getBoolForKey(hasRunKey) && record.getStringForKey(key::version) == version) return;

  const Record::Batch batch(record);
  record.setStringForKey(key::version, version);
  record.setBoolForKey(hasRunKey, true);
  for (const char* folder : {"images", "word", "others", "ui", "localization"}) Middle::removeDocumentFolder(folder);
}
