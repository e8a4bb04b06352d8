#pragma once

#include <string>
#include <string_view>

// Finding the copy of a resource that suits the player's language.

namespace MoreLanguageResLoad {

/// English, whatever the device speaks.
std::string getLocalLanguageFolder();
/// The downloaded copy of a word file under `folder` when there is one, else the shipped copy.
std::string getFileFitPath(std::string_view folder, std::string_view name);

}  // namespace MoreLanguageResLoad

namespace Utility {

std::string getWordPath(std::string_view name);
std::string getConfigXmlPath(std::string_view name);
std::string getLocalizationFile(std::string_view name, std::string_view folder);

/// The path itself, unless only `folder` has a file of that name.
std::string findLocalizationFile(std::string path, std::string_view folder);
/// The copy in the language folder when there is one, else the path itself.
std::string findResource(std::string_view languageFolder, std::string_view path);

/// While the alternative art is on, coats are never taken from the language folder.
bool altArtMode();
void setAltArtMode(bool on);

}  // namespace Utility
