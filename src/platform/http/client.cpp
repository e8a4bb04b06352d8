#include "platform/http/client.h"

#include <atomic>
#include <list>
#include <thread>
#include <utility>

#include "platform/engine/base/service.h"
#include "platform/engine/scene/scheduler.h"

namespace http {
namespace {

class Workers {
 public:
  // Workers read files and settings, so they must be gone before any service is.
  Workers() {
    engine::beforeShutDown([this] { stopAll(); });
  }

  void start(std::function<void(std::stop_token)> job) {
    workers_.remove_if([](const Worker& worker) { return worker.done.load(); });
    Worker& worker = workers_.emplace_back();
    worker.thread = std::jthread([job = std::move(job), &done = worker.done](std::stop_token stop) {
      job(stop);
      done = true;
    });
  }

  bool busy() const {
    return std::any_of(workers_.begin(), workers_.end(), [](const Worker& worker) { return !worker.done; });
  }

 private:
  struct Worker {
    std::atomic<bool> done = false;
    std::jthread thread;
  };

  void stopAll() {
    for (Worker& worker : workers_) worker.thread.request_stop();
    workers_.clear();
  }

  std::list<Worker> workers_;
};

}  // namespace

void send(Request request, std::function<void(const Response&)> onResponse) {
  startWorker([request = std::move(request), onResponse = std::move(onResponse),
               mainThread = engine::scheduler().mainThread()](std::stop_token stop) mutable {
    mainThread.post(std::bind_front(std::exchange(onResponse, nullptr), fetch(request, {.stop = stop})));
  });
}

void startWorker(std::function<void(std::stop_token)> job) { engine::service<Workers>().start(std::move(job)); }

bool busy() { return engine::service<Workers>().busy(); }

}  // namespace http
