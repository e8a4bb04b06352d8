#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Utility {

/// Whether the file is there and not empty. A name that is no full path goes through the search paths.
bool isExistFile(std::string_view name, bool isFullPath = false);

/// The rows of a resource, not yet cut into fields; none for a missing file.
std::vector<std::string> readCSVFile(std::string_view name);

/// The action-set file that a battle script names; empty when it names none.
std::string getActSetPath(std::string_view scriptFile);

/// Deletes the record file of that name. Its backup stays.
void removeFile(std::string_view recordName);

/// 0 on success, -1 on failure.
int cpfile(const std::filesystem::path& source, const std::filesystem::path& destination);

/// True when the folder is there afterwards. Its parent must exist.
bool createDirectory(const std::filesystem::path& path);

}  // namespace Utility
