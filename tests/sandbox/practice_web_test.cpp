/*
 * Runs a PracticeServer and talks to it over HTTP: JSON bodies posted to /server.php, update
 * checks fetched from /gamedown.php. Each test gets a fresh server and client from the fixture and
 * compares fields of the parsed replies. Some tests also steer the server directly between
 * requests, by publishing updates or by queueing, dropping or holding answers.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "sandbox/server/practice_server.h"
#include "sandbox/server/script/json.h"

namespace {

using sfs::Array;
using sfs::Object;

class PracticeWeb : public testing::Test {
 protected:
  static Object parsed(const httplib::Result& result) {
    // A request that got no response reads as an empty object, so it shows up as missing fields.
    return std::get<sfs::Value>(sandbox::parseJson(result ? result->body : "{}")).getOr<Object>();
  }
  Object post(const std::string& body) {
    return parsed(web.Post("/server.php", body, "application/x-www-form-urlencoded"));
  }
  Array roles() { return post(R"({"type":2,"param1":"me"})").getOr<Array>("rolelist"); }

  // Must stay above the client, whose initialiser reads the host and port from it.
  sandbox::PracticeServer server{{.signingConstant = "salt"}};
  httplib::Client web{std::string(server.host), server.webPort()};
};

TEST_F(PracticeWeb, ListsServersAndCreatesAndDeletesRoles) {
  const auto first = post(R"({"type":1})").getOr<Array>("serverlist").at(0).getOr<Object>();
  EXPECT_EQ(first["port"], std::to_string(server.gamePort()));

  // The name arrives percent-encoded inside the JSON: %C3%AB becomes ë and %20 a space, but a plus
  // sign stays a plus.
  const std::string id =
      post(R"({"type":3,"sid":2,"account":"me","name":"Zo%C3%AB%20A+B","icon":6})").getOr<std::string>("id");
  ASSERT_EQ(roles().size(), 2);
  EXPECT_EQ(roles()[0].getOr<Object>()["userid"], "1001");
  EXPECT_EQ(roles()[1].getOr<Object>()["rolename"], "Zoë A+B");

  auto remove = [&](const std::string& account, const std::string& signedText) {
    return post(fmt::format(R"({{"type":10,"sid":2,"uid":{},"account":"{}","sign":"{}"}})", id, account,
                            sfs::md5Hex(signedText)))["ret"];
  };
  EXPECT_NE(remove("me", "forged"), 0);
  // The signature matches its account here, but the role was created under "me".
  EXPECT_NE(remove("you", "2" + id + "saltyou"), 0);
  EXPECT_EQ(remove("me", "2" + id + "saltme"), 0);
  EXPECT_EQ(roles().size(), 1);

  const std::string registration = R"({"type":5,"account":"wren","pwd":"JjYW"})";
  EXPECT_EQ(post(registration)["pwd"], "JjYW");
  EXPECT_EQ(post(registration)["ret"], 15);
}

TEST_F(PracticeWeb, HandsOutUpdatesOneAfterTheOther) {
  EXPECT_EQ(parsed(web.Get("/gamedown.php?game=9&ver=2014032401"))["newversion"], "2014032401");
  server.publishUpdate("2014040101", {{"word/a.plist", "a"}});
  server.publishUpdate("2014050101", {{"word/b.plist", "b"}});
  const Object news = parsed(web.Get("/gamedown.php?game=9&ver=2014032401"));
  // The reply names the next update to install, the newest one, and how many lie between: here 2.
  EXPECT_EQ(news["version"], "2014040101");
  EXPECT_EQ(news["newversion"], "2014050101");
  EXPECT_EQ(news["num"], "2");
  const auto url = news.getOr<std::string>("url");
  const std::string package = web.Get(url.substr(url.find("/packages")))->body;
  // Zip entry names are stored uncompressed, so the file name can be searched for in the raw
  // bytes.
  EXPECT_THAT(package, testing::AllOf(testing::StartsWith("PK\3\4"), testing::HasSubstr("word/a.plist")));
}

TEST_F(PracticeWeb, FailsWhenATestSaysSo) {
  server.dropOnNext("web.version");
  // Queued behind the drop, so the first request fails and the second gets this answer.
  server.answerNext("web.version", {{"!status", 503}, {"!body", "busy"}});
  EXPECT_FALSE(web.Get("/gamedown.php"));
  const auto result = web.Get("/gamedown.php");
  EXPECT_EQ(result->status, 503);
  EXPECT_EQ(result->body, "busy");
}

TEST_F(PracticeWeb, AHeldRequestIsAnsweredAsThingsStandOnItsRelease) {
  server.hold("web.servers");
  // The post blocks until the release, hence its own thread; the loop below makes sure the request
  // has arrived before its answer is set.
  auto reply = std::async(std::launch::async, [&] { return post(R"({"type":1})"); });
  while (server.received("web.servers").empty()) std::this_thread::yield();
  server.answerNext("web.servers", {{"ret", 11}});
  server.release("web.servers");
  EXPECT_EQ(reply.get()["ret"], 11);
}

}  // namespace
