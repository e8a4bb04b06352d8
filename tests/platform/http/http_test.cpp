/*
 * Runs the HTTP client against a real server that each test starts on a free loopback port. A
 * fetch blocks and returns its response, while a send works in the background and hands its reply
 * over when the director steps. The routes stand for the ways an answer can go: echoed,
 * redirected, failing, cut short or held back. The fixture frees the held route before it stops
 * the server, so that its threads can end.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/engine/base/service.h"
#include "platform/engine/scene/director.h"
#include "platform/http/client.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using namespace std::chrono_literals;

class Http : public testing::Test {
 protected:
  Http() {
    using In = const httplib::Request&;
    using Out = httplib::Response&;
    server_.Post("/echo", [](In in, Out out) { out.set_content("<" + in.body + ">", "text/plain"); });
    server_.Get("/bytes", [](In in, Out out) {
      out.set_content(std::string(std::stoul(in.get_param_value("count")), 'x'), "application/zip");
    });
    server_.Get("/moved", [](In in, Out out) { out.set_redirect(in.get_param_value("to")); });
    server_.Get("/loop", [](In, Out out) { out.set_redirect("/loop"); });
    server_.Get("/broken", [](In, Out out) {
      out.status = 500;
      out.set_content("an error page", "text/html");
    });
    // Promises 100 bytes, writes four and then gives up, so the client sees a body shorter than
    // its announced length.
    server_.Get("/cut", [](In, Out out) {
      out.set_content_provider(100, "application/zip", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    // The future is shared because the server stores its handler in a copyable function, which a
    // plain future could not be part of. The handler blocks until the destructor fulfils the
    // promise.
    server_.Get("/slow", [released = release_.get_future().share()](In, Out) { released.wait(); });
    // Binding happens before the thread starts, so the port is known by the time a test builds an
    // address.
    port_ = server_.bind_to_any_port("127.0.0.1");
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }

  // The promise comes first, since a handler still waiting on it would keep the listening thread
  // from finishing.
  ~Http() override {
    release_.set_value();
    server_.stop();
  }

  std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

 private:
  std::promise<void> release_;
  httplib::Server server_;
  int port_ = 0;
  // Declared last and so destroyed first: the thread is joined while the server and the promise it
  // uses still exist.
  std::jthread listener_;
};

TEST_F(Http, APostedBodyGoesOutUnchangedAndItsReplyArrivesInAFrame) {
  // The length is given because the body holds a zero byte, where a plain literal would end. Form
  // encoding would change the plus and the ampersand.
  const std::string body("a+b&c\0d", 7);
  std::optional<http::Response> reply;
  http::send({.url = url("/echo"), .body = body}, [&](const http::Response& response) { reply = response; });
  while (http::busy()) std::this_thread::yield();
  // The transfer is over at this point, but its callback waits for the director's next step.
  EXPECT_FALSE(reply);

  engine::director().step();
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->succeeded);
  EXPECT_EQ(reply->body, "<" + body + ">");
}

TEST_F(Http, ADownloadFollowsARedirectAndReportsItsProgress) {
  std::size_t received = 0;
  std::pair<double, double> progress;
  // Returning true asks for more. The pieces go to this function instead of the response, whose
  // body therefore stays empty.
  const http::Watch watch{.onData = [&](std::string_view piece) { return (received += piece.size()) > 0; },
                          .onProgress =
                              [&](double total, double done) {
                                progress = {total, done};
                              }};
  // The server decodes the parameter to "/bytes?count=300000" and redirects there.
  const auto response = http::fetch({url("/moved?to=/bytes%3Fcount%3D300000")}, watch);
  EXPECT_TRUE(response.succeeded);
  EXPECT_EQ(response.body, "");
  EXPECT_EQ(received, 300000u);
  EXPECT_EQ(progress, std::pair(300000.0, 300000.0));
}

TEST_F(Http, WhateverIsNotAWholeGoodAnswerFails) {
  const TempFolder folder;
  // The file exists and can be read, so it is the scheme that has to make both requests for it
  // fail, the direct one and the redirected one.
  const std::string secret = "file://" + folder.write("secret", "password").string();
  const std::vector<http::Request> requests{
      {url("/broken")},
      {url("/cut")},
      {url("/loop")},
      {url(fmt::format("/bytes?count={}", http::largestKeptBody + 1))},
      {.url = url("/slow"), .timeout = 50ms},
      {secret},
      {url("/moved?to=" + secret)},
      {"http://127.0.0.1:1/"},
      {""},
  };
  for (const auto& request : requests) {
    const auto response = http::fetch(request);
    EXPECT_FALSE(response.succeeded) << request.url;
    EXPECT_EQ(response.body, "") << request.url;
    EXPECT_NE(response.error, "") << request.url;
  }
}

TEST_F(Http, AnErrorPageNeverReachesTheSinkAndAFullSinkFailsTheTransfer) {
  int pieces = 0;
  // Counts its calls and refuses each piece, since the raised count is not below zero.
  const http::Watch refusing{.onData = [&](std::string_view) { return ++pieces < 0; }};
  EXPECT_EQ(http::fetch({url("/broken")}, refusing).status, 500);
  EXPECT_EQ(pieces, 0);
  EXPECT_FALSE(http::fetch({url("/bytes?count=10")}, refusing).succeeded);
}

TEST_F(Http, ShuttingDownEndsARequestThatIsNeverAnswered) {
  http::send({url("/slow")}, [](const http::Response&) { ADD_FAILURE() << "delivered after the shutdown"; });
  EXPECT_TRUE(http::busy());
  engine::shutDownServices();
  // A step would deliver a reply that was still queued, so the callback's failure would show here.
  engine::director().step();
  EXPECT_FALSE(http::busy());
}

}  // namespace
