#pragma once

#include <deque>
#include <filesystem>
#include <stop_token>
#include <string>

#include "platform/http/fetch.h"

// A package is a zip of resources, which lies in the writable folder between its download and its unpacking. Both
// steps block, touch nothing but files and sockets, and so belong on a worker thread.

struct PackageDownload {
  /// Without a body.
  http::Response response;
  /// The package could not be written down for want of space.
  bool isStorageFull = false;
};

/// Replaces the package in `folder`. A download that fails leaves no file behind, so that the space it took is free
/// again for the game's records.
PackageDownload downloadPackage(const std::string& address, const std::filesystem::path& folder, http::Watch watch);

/// Tells a transfer that still moves, however slowly, from one that has stalled: less than a byte a second over the
/// last minute.
class DownloadPace {
 public:
  static constexpr double windowSeconds = 60;

  /// Takes the time since the last call and the bytes that have come in all, about once a second, and answers whether
  /// the transfer has stalled.
  bool hasStalled(double seconds, double bytes);

 private:
  struct Sample {
    double time;
    double bytes;
  };

  double clock_ = 0;
  std::deque<Sample> samples_{{0, 0}};
};

/// Unpacks the package into its folder and deletes it. One with an entry that could reach outside the folder, or the
/// game's own files in it, is refused before anything is written. No file is ever left half written.
bool uncompZip(const std::filesystem::path& folder, const std::stop_token& stop);
