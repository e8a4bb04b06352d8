#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace http {

/// Only http and https are spoken, also after a redirect, and a TLS peer must prove who it is.
struct Request {
  std::string url;
  /// With a body the request is a POST, without one a GET.
  std::optional<std::string> body;
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(30);
  /// For the whole transfer; zero for none.
  std::chrono::milliseconds timeout{0};
};

struct Response {
  /// Whether the whole body arrived, under a status of 2xx.
  bool succeeded = false;
  /// 0 when no server answered.
  int status = 0;
  std::string body;
  /// What went wrong, for the log.
  std::string error;
};

/// A body that is kept in memory fails the transfer once it grows past this.
inline constexpr std::size_t largestKeptBody = 8 << 20;

/// Ways to follow a transfer. They are called on the thread that fetches.
struct Watch {
  /// Takes the body piece by piece, in place of `Response::body`. False fails the transfer.
  std::function<bool(std::string_view piece)> onData;
  /// In bytes. The total is 0 while it is unknown.
  std::function<void(double total, double done)> onProgress;
  /// Fails the transfer at once.
  std::stop_token stop;
};

/// Blocks until the transfer has ended: for worker threads.
Response fetch(const Request& request, const Watch& watch = {});

}  // namespace http
