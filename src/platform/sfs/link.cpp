/*
 * Runs a TCP connection to the game server on one socket thread that links share. Link's calls
 * post their work to that thread, which resolves, connects, writes the outbox one frame at a time
 * and reads until something ends the connection. Decoded messages wait in an inbox behind a mutex
 * until the game's side takes them. Each pending operation holds a shared pointer to its Socket,
 * so a Link can go at once while its last frames are still being sent.
 */
#include "platform/sfs/link.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

// After <utility>, which they need and do not include.
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/sfs/frame.h"
#include "platform/sfs/traffic.h"

namespace sfs {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

/// The socket thread. It outlasts single links, so that letting go of one never waits for a thread to end.
class Link::Worker {
 public:
  struct Shared {
    std::shared_ptr<Worker> worker = std::make_shared<Worker>();
  };

  ~Worker() {
    // The work guard would keep run going for good, so the context must be stopped before the
    // join.
    context.stop();
    thread_.join();
  }

  // Declared before the guard and the thread, which use it, so it is built first and destroyed
  // last.
  asio::io_context context{1};

 private:
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning_ = asio::make_work_guard(context);
  // Comes last, as the thread starts at once and needs the members above.
  std::thread thread_{[this] {
    readyDigest();
    context.run();
  }};
};

/// Lives for as long as its link or one of its own operations does. The private functions run on the socket thread.
class Link::Socket : public std::enable_shared_from_this<Socket> {
 public:
  Socket(asio::io_context& context, int port)
      : context_(context), meter_(trafficMeter()), meterId_(meter_->open(port)) {}
  ~Socket() { meter_->close(meterId_); }

  // Apart from the constructor, since shared_from_this works only once a shared pointer owns the
  // object.
  void open(const std::string& host, int port) {
    asio::post(context_, [self = shared_from_this(), host, port] { self->resolve(host, port); });
  }

  void send(Bytes frame) {
    meter_->update(meterId_, [&](Traffic& traffic) { traffic.bytesSent += frame.size(); });
    asio::post(context_, [self = shared_from_this(), frame = std::move(frame)]() mutable {
      self->outbox_.push_back(std::move(frame));
      // A size of 1 means that no write is under way, so this starts one. Otherwise the running
      // write goes on to this frame when it is done. Before the connection stands, frames just
      // wait for start.
      if (self->isConnected_ && self->outbox_.size() == 1) self->writeNext();
    });
  }

  void release() {
    meter_->update(meterId_, [](Traffic& traffic) { traffic.isClosing = true; });
    asio::post(context_, [self = shared_from_this()] { self->closeOnceWritten(); });
  }

  Arrivals take(std::size_t most) {
    std::scoped_lock lock(inboxMutex_);
    const std::size_t count = std::min(most, inbox_.size());
    // The end of the link is told only along with the last message. With ten waiting on a closed
    // link, take(4) answers Open and partial, and a following take(6) answers the real state.
    Arrivals arrivals{.state = count < inbox_.size() ? State::Open : state_, .isPartial = count < inbox_.size()};
    arrivals.messages.reserve(count);
    for (std::size_t taken = 0; taken < count; ++taken) {
      // Gives the room back to the backlog that queueMessages limits.
      backlogBytes_ -= inbox_.front().payloadBytes;
      arrivals.messages.push_back(std::move(inbox_.front().message));
      inbox_.pop_front();
    }
    return arrivals;
  }

 private:
  struct Arrival {
    Message message;
    std::size_t payloadBytes = 0;
  };

  // How long unsent frames may hold up the closing of a released link.
  static constexpr std::chrono::seconds longestFarewell{2};
  /// A dead peer sends no reset, and the game's heartbeat is never answered: the kernel's probes, well inside the
  /// heartbeat's minute, turn a silent link into a loss. The same time bounds a request that is never acknowledged.
  static constexpr int idleSecondsBeforeProbes = 20;
  static constexpr int secondsBetweenProbes = 5;
  static constexpr int unansweredProbes = 3;
  // 20 seconds of silence and three probes 5 seconds apart make 35,000 ms. Unsigned, as the
  // kernel's option takes it, unlike the other three.
  static constexpr unsigned mostUnacknowledgedMilliseconds =
      1000 * (idleSecondsBeforeProbes + secondsBetweenProbes * unansweredProbes);

  /// A completion handler that keeps the socket alive, and ends the connection on any error.
  template <class Step>
  auto onSuccess(Step step) {
    // The steps capture a bare this, which self keeps valid. On an error close sets isClosed_, so
    // the step is skipped; the same test drops a success that arrives after the link was closed.
    return [self = shared_from_this(), step](const error_code& error, const auto&... results) {
      if (error) self->close(State::Closed);
      if (!self->isClosed_) step(results...);
    };
  }

  void resolve(const std::string& host, int port) {
    // Ports 0 and 65,536 end the link here, on the socket thread, so the caller learns of it
    // through take.
    if (port <= 0 || port > std::numeric_limits<std::uint16_t>::max()) return close(State::Closed);
    resolver_.async_resolve(host, std::to_string(port), tcp::resolver::numeric_service,
                            onSuccess([this](const tcp::resolver::results_type& addresses) { connect(addresses); }));
  }

  void connect(const tcp::resolver::results_type& addresses) {
    asio::async_connect(socket_, addresses, onSuccess([this](const tcp::endpoint&) { start(); }));
  }

  void start() {
    error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    keepProbing();
    isConnected_ = true;
    meter_->update(meterId_, [&](Traffic& traffic) { traffic.localPort = socket_.local_endpoint(ignored).port(); });
    // Sends what was queued while connecting. Only this, send on an empty outbox and a finished
    // write begin a write, so two never overlap.
    if (!outbox_.empty()) writeNext();
    readNext();
  }

  void keepProbing() {
    error_code ignored;
    socket_.set_option(asio::socket_base::keep_alive(true), ignored);
    const int socket = socket_.native_handle();
    // The results are not looked at: a link without one of these options still works, but may
    // notice a dead peer later.
    const auto setTcp = [socket](int option, auto value) {
      ::setsockopt(socket, IPPROTO_TCP, option, &value, sizeof value);
    };
    setTcp(TCP_KEEPIDLE, idleSecondsBeforeProbes);
    setTcp(TCP_KEEPINTVL, secondsBetweenProbes);
    setTcp(TCP_KEEPCNT, unansweredProbes);
    setTcp(TCP_USER_TIMEOUT, mostUnacknowledgedMilliseconds);
  }

  /// A failed write is left for the reading side to notice, which may still have the server's last words to deliver.
  void writeNext() {
    // Does not go through onSuccess, which would close on an error and lose what can still be
    // read.
    auto onWritten = [this, self = shared_from_this()](const error_code&, std::size_t) {
      outbox_.pop_front();
      if (!outbox_.empty()) return writeNext();
      // The last frame of a released link is out, so there is no need to wait for the farewell
      // timer.
      if (isReleased_) close(State::Closed);
    };
    // The buffer only refers to the frame, so it stays at the front until written. Adding to the
    // back of a deque does not move it.
    asio::async_write(socket_, asio::buffer(outbox_.front()), onWritten);
  }

  void readNext() {
    socket_.async_read_some(asio::buffer(chunk_), onSuccess([this](std::size_t size) { receive(size); }));
  }

  void receive(std::size_t size) {
    reader_.feed(ByteSpan(chunk_).first(size));
    // Comes before the look at the error, so that whole messages ahead of a malformed frame still
    // reach the game.
    if (!queueMessages()) {
      engine::logLine("The game server sent more than the game could take");
      return close(State::Broken);
    }
    if (const auto& error = reader_.error()) {
      engine::logLine("A malformed frame from the game server: {} at offset {}", error->what, error->offset);
      return close(State::Broken);
    }
    meter_->update(meterId_, [&](Traffic& traffic) { traffic.bytesReceived += size; });
    readNext();
  }

  /// False when the backlog overflows.
  bool queueMessages() {
    while (true) {
      const std::size_t before = reader_.payloadBytes();
      std::optional<Message> message = reader_.next();
      if (!message) return true;
      // The inflated size, so a small compressed frame weighs as much as it takes up.
      const std::size_t size = reader_.payloadBytes() - before;
      // Locked for one message at a time and after its decoding, so take seldom has to wait.
      std::scoped_lock lock(inboxMutex_);
      backlogBytes_ += size;
      // The message that would overflow is not queued; those before it stay for take.
      if (backlogBytes_ > largestBacklogBytes || inbox_.size() >= largestBacklogMessages) return false;
      inbox_.push_back({std::move(*message), size});
    }
  }

  void closeOnceWritten() {
    isReleased_ = true;
    // Without a connection the waiting frames are given up, not sent later.
    if (!isConnected_ || outbox_.empty()) return close(State::Closed);
    farewell_.expires_after(longestFarewell);
    farewell_.async_wait(onSuccess([this] { close(State::Closed); }));
  }

  void close(State state) {
    // Closing cancels the pending operations, whose handlers come back here with an error. Only
    // the first call counts, so a Broken is not overwritten by their Closed.
    if (std::exchange(isClosed_, true)) return;
    isConnected_ = false;
    error_code ignored;
    resolver_.cancel();
    farewell_.cancel();
    socket_.close(ignored);
    {
      // take reads the state on another thread; the flags above are used on the socket thread
      // alone and need no lock.
      std::scoped_lock lock(inboxMutex_);
      state_ = state;
    }
    meter_->close(meterId_);
  }

  asio::io_context& context_;
  const std::shared_ptr<TrafficMeter> meter_;
  const TrafficMeter::Id meterId_;

  tcp::resolver resolver_{context_};
  tcp::socket socket_{context_};
  asio::steady_timer farewell_{context_};
  std::deque<Bytes> outbox_;
  std::array<std::uint8_t, 16 * 1024> chunk_;
  FrameReader reader_;
  bool isConnected_ = false;
  bool isReleased_ = false;
  bool isClosed_ = false;

  // Guards the inbox, the state and the backlog's size, which both threads use.
  std::mutex inboxMutex_;
  std::deque<Arrival> inbox_;
  /// As it stood after the last of the messages in the inbox.
  State state_ = State::Open;
  std::size_t backlogBytes_ = 0;
};

// worker_ must be initialised before socket_, which is given its context.
Link::Link(const std::string& host, int port)
    : worker_(engine::service<Worker::Shared>().worker), socket_(std::make_shared<Socket>(worker_->context, port)) {
  socket_->open(host, port);
}

Link::~Link() { socket_->release(); }

void Link::send(Bytes frame) { socket_->send(std::move(frame)); }

Link::Arrivals Link::take(std::size_t most) { return socket_->take(most); }

}  // namespace sfs
