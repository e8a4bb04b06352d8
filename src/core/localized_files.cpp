#include "core/localized_files.h"

#include <fmt/format.h>

#include "core/constants/resources.h"
#include "core/resource_paths.h"
#include "platform/engine/base/service.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/files.h"

namespace {

struct ArtChoice {
  bool alternative = false;
};

bool isCoatPicture(std::string_view path) {
  return path.find("coatImages/") != path.npos || path.find("others/coatIcon/") != path.npos;
}

}  // namespace

std::string MoreLanguageResLoad::getLocalLanguageFolder() { return "en.lproj"; }

std::string MoreLanguageResLoad::getFileFitPath(std::string_view folder, std::string_view name) {
  const auto downloaded = (engine::files::writableFolder() / folder / getLocalLanguageFolder() / name).string();
  return engine::files::exists(downloaded) ? downloaded : Utility::getWordPath(name);
}

namespace Utility {

std::string getWordPath(std::string_view name) { return getResPath().append(folder::words).append(name); }

std::string getConfigXmlPath(std::string_view name) { return getResPath().append("configXml/").append(name); }

std::string getLocalizationFile(std::string_view name, std::string_view folder) {
  return fmt::format("{}/{}/{}", folder, MoreLanguageResLoad::getLocalLanguageFolder(), name);
}

// A picture that is held, as those that a loader read ahead, is there without a look at the disk: a screen's layout
// names many, and each look is a status call in every search path.
std::string findLocalizationFile(std::string path, std::string_view folder) {
  if (engine::textureCache().exists(path)) return path;
  const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
  std::string localized = getLocalizationFile(name, folder);
  return engine::files::exists(localized) ? localized : path;
}

// A list's rows ask for the same few, so the name looked for is put together in the same room each time.
std::string findResource(std::string_view languageFolder, std::string_view path) {
  if (altArtMode() && isCoatPicture(path)) return std::string(path);
  thread_local std::string localized;
  localized.assign(languageFolder).append(path);
  return std::string(engine::files::exists(localized) ? std::string_view(localized) : path);
}

bool altArtMode() { return engine::service<ArtChoice>().alternative; }

void setAltArtMode(bool on) { engine::service<ArtChoice>().alternative = on; }

}  // namespace Utility
