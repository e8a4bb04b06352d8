#pragma once

#include <map>
#include <string>

namespace sandbox {

/// The bytes of a zip archive of these files, by name. Names are taken as they stand, unsafe ones too.
std::string zipOf(const std::map<std::string, std::string>& files);

}  // namespace sandbox
