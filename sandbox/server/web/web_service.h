#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "sandbox/server/desk.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sandbox {

/// The login web service and the update endpoint. They answer on threads of their own.
class WebService {
 public:
  explicit WebService(Desk& desk);
  ~WebService();

  int port() const { return port_; }
  /// Grows with every request taken, every answer given and every part of a body sent.
  std::uint64_t progress() const { return progress_; }

  /// The zip of each published version. Guarded by the desk's lock.
  std::map<std::string, std::string> packages;

 private:
  void respond(const Desk::Request& request, httplib::Response& response);
  /// Sends half of the body, and then nothing until the service ends.
  void stallHalfway(std::string body, const char* type, httplib::Response& response);
  void addVersionNews(const Desk::Request& request, sfs::Object& answer) const;

  Desk& desk_;
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<std::uint64_t> progress_ = 0;
  /// Guarded by the desk's lock.
  std::condition_variable stopping_;
  bool isStopping_ = false;
};

}  // namespace sandbox
