/*
 * Serves the login, version and package requests over HTTP from the answers of the desk. A route
 * turns its request into a Desk::Request, and respond() records it, waits while it is held, asks
 * the desk and shapes the reply. Members beginning with "!" in an answer steer the transport: they
 * drop the connection, set the status, replace the body or stall it. Worker threads share the
 * desk, the packages and isStopping_ under the desk's lock; progress_ is atomic and needs none.
 */
#include "sandbox/server/web/web_service.h"

#include <httplib.h>

#include "platform/engine/base/log.h"
#include "sandbox/server/script/json.h"

namespace sandbox {
namespace {

/// Enough for a few held requests and one that is answered.
constexpr std::size_t workerCount = 4;
constexpr int notFound = 404;

std::string commandOfType(int type) {
  static const std::map<int, std::string> commands{
      {1, "web.servers"}, {2, "web.roles"}, {3, "web.create"}, {5, "web.register"}, {10, "web.delete"}};
  const auto found = commands.find(type);
  return found == commands.end() ? "web.unknown" : found->second;
}

Desk::Request loginRequest(const httplib::Request& request) {
  // The false keeps a plus sign in the body as it is instead of turning it into a space. A body
  // that is not valid JSON leaves the params empty, so its type is 0 and the command
  // "web.unknown".
  const auto parsed = parseJson(httplib::detail::decode_url(request.body, false));
  const auto* body = std::get_if<sfs::Value>(&parsed);
  const sfs::Object params = body ? body->getOr<sfs::Object>() : sfs::Object();
  return {commandOfType(params.getOr("type", 0)), params};
}

Desk::Request versionRequest(const httplib::Request& request) {
  sfs::Object params;
  for (const auto& [name, value] : request.params) params.put(name, value);
  return {"web.version", params};
}

/// Promises a body and ends the connection without it.
void breakOff(httplib::Response& response) {
  response.set_content_provider(1, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

}  // namespace

WebService::WebService(Desk& desk) : desk_(desk), server_(std::make_unique<httplib::Server>()) {
  using httplib::Request, httplib::Response;
  server_->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
  // One request per connection, so an idle client does not keep one of the few workers.
  server_->set_keep_alive_max_count(1);
  server_->set_tcp_nodelay(true);
  // The library's default shares the port, which would let two servers take each other's requests.
  server_->set_socket_options([](socket_t) {});
  server_->Post("/server.php", [this](const Request& in, Response& out) { respond(loginRequest(in), out); });
  server_->Get("/gamedown.php", [this](const Request& in, Response& out) { respond(versionRequest(in), out); });
  server_->Get(R"(/packages/(.+)\.zip)", [this](const Request& in, Response& out) {
    respond({"web.package", {{"version", in.matches[1].str()}}}, out);
  });

  port_ = server_->bind_to_any_port(std::string(PracticeServer::host));
  // On failure port_ stays negative and no thread is started, which is why the destructor asks
  // whether the thread is joinable.
  if (port_ < 0) {
    engine::logLine("The practice server's web service cannot listen");
    return;
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A server that is not running yet would miss its stop.
  while (!server_->is_running()) std::this_thread::yield();
}

// Waiting handlers must be woken before the join, since the listening thread ends only after its
// workers have. The lock is let go first because a woken handler needs it to go on.
WebService::~WebService() {
  {
    const Desk::Lock lock = desk_.lock();
    desk_.releaseAll();
    isStopping_ = true;
    stopping_.notify_all();
  }
  server_->stop();
  if (thread_.joinable()) thread_.join();
}

void WebService::respond(const Desk::Request& request, httplib::Response& response) {
  Desk::Lock lock = desk_.lock();
  desk_.received.push_back(request);
  // Recorded and counted before the wait, so a held request can already be seen.
  ++progress_;
  desk_.waitWhileHeld(lock, request.command);
  sfs::Object answer = desk_.answer(request, 0);
  desk_.roles.save();
  ++progress_;

  // Comes first, so a drop wins over a status, a body or a stall in the same answer.
  if (answer.contains("!drop")) return breakOff(response);
  response.status = answer.getOr("!status", 200);
  const bool stalls = answer.contains("!stall");
  if (const auto* body = answer.get<std::string>("!body")) {
    return stalls ? stallHalfway(*body, "text/plain", response) : response.set_content(*body, "text/plain");
  }
  if (request.command == "web.package") {
    const auto package = packages.find(request.params.getOr<std::string>("version"));
    if (package != packages.end() && stalls) return stallHalfway(package->second, "application/zip", response);
    if (package != packages.end()) return response.set_content(package->second, "application/zip");
    // An unknown version gives 404 even if the answer set another status.
    response.status = notFound;
    return;
  }
  if (request.command == "web.version" && !answer.contains("newversion")) addVersionNews(request, answer);
  response.set_content(toJson(replyOf(answer)), "application/json");
}

// The full size is announced, and the library calls the provider again as long as bytes are owed.
// Of 1000 bytes the first call sends 500; the second waits for the destructor and then returns
// false, which ends the connection. The body moves into the provider because that runs after
// respond() has returned, so the size is read beforehand.
void WebService::stallHalfway(std::string body, const char* type, httplib::Response& response) {
  const std::size_t size = body.size();
  response.set_content_provider(
      size, type, [this, body = std::move(body)](std::size_t offset, std::size_t, httplib::DataSink& sink) {
        if (offset == 0) {
          ++progress_;
          return sink.write(body.data(), body.size() / 2);
        }
        Desk::Lock lock = desk_.lock();
        stopping_.wait(lock, [this] { return isStopping_; });
        return false;
      });
}

/// Versions are dates with a counter, so they compare as texts.
void WebService::addVersionNews(const Desk::Request& request, sfs::Object& answer) const {
  const auto installed = request.params.getOr<std::string>("ver");
  // The first version after the installed one. With packages v1, v2 and v3 and v1 installed, the
  // url leads to v2, newversion is v3 and num is "2": updates are taken one after another. The
  // caller must hold the desk's lock, as packages is read here.
  const auto next = packages.upper_bound(installed);
  const bool isCurrent = next == packages.end();
  answer.put("version", isCurrent ? installed : next->first);
  answer.put("url",
             isCurrent ? "" : fmt::format("http://{}:{}/packages/{}.zip", PracticeServer::host, port_, next->first));
  answer.put("newversion", isCurrent ? installed : packages.rbegin()->first);
  answer.put("num", std::to_string(std::distance(next, packages.end())));
}

}  // namespace sandbox
