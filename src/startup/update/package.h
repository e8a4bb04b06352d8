#pragma once

#include <filesystem>
#include <stop_token>
#include <string>

#include "platform/http/fetch.h"

// A package is a zip of resources, which lies in the writable folder between its download and its unpacking. Both
// steps block, touch nothing but files and sockets, and so belong on a worker thread.

/// Replaces the package in `folder`. The answer has no body.
http::Response downloadPackage(const std::string& address, const std::filesystem::path& folder, http::Watch watch);

/// Unpacks the package into its folder and deletes it. One with an entry that could reach outside the folder, or the
/// game's own files in it, is refused before anything is written. No file is ever left half written.
bool uncompZip(const std::filesystem::path& folder, const std::stop_token& stop);
