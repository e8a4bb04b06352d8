#pragma once

#include <filesystem>

namespace sandbox {

/// The root of the checkout that this program was built from.
std::filesystem::path sourceFolder();

/// The folder that this program was built in.
std::filesystem::path buildFolder();

/// The built sample pack, which all builds of a checkout share.
std::filesystem::path packFolder();

}  // namespace sandbox
