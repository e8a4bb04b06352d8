#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "platform/sfs/client.h"
#include "platform/sfs/frame.h"
#include "tests/platform/sfs/bare_peer.h"
#include "tests/platform/sfs/hex.h"

// The session as bytes worked out by hand from docs/wire-format.md, against a peer that knows nothing of the codec.

namespace sfs {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;

Bytes operator+(Bytes bytes, std::string_view text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

Bytes operator+(Bytes bytes, const Bytes& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
  return bytes;
}

class Wire : public testing::Test {
 protected:
  Wire() {
    for (const EventType type : {EventType::Connection, EventType::Login, EventType::UserVariablesUpdate}) {
      client.addEventListener(type, [this](const Event& event) { events.push_back(event); });
    }
  }

  /// Processes events until one more has come.
  const Event& nextEvent() {
    const std::size_t before = events.size();
    for (const auto end = std::chrono::steady_clock::now() + 5s; events.size() == before;) {
      if (std::chrono::steady_clock::now() > end) throw std::runtime_error("no event");
      client.processEvents();
      std::this_thread::yield();
    }
    return events.back();
  }

  BarePeer server;
  Client client;
  std::vector<Event> events;
};

TEST_F(Wire, TheHandshakeTheLoginAndAVariableUpdateAreTheBytesOfTheFormat) {
  client.connect("127.0.0.1", server.port);
  // {"c": byte 0, "a": short 0, "p": {"api": "1.0", "cl": "C++"}}
  EXPECT_EQ(server.read(44), hex("80 00 29  12 00 03  00 01 63 02 00  00 01 61 03 00 00  00 01 70 12 00 02"
                                 "  00 03 61 70 69 08 00 03 31 2e 30  00 02 63 6c 08 00 03 43 2b 2b"));
  // {"tk": "t", "ms": 4096}
  server.write(
      hex("80 00 25  12 00 03  00 01 63 02 00  00 01 61 03 00 00  00 01 70 12 00 02"
          "  00 02 74 6b 08 00 01 74  00 02 6d 73 04 00 00 10 00"));
  EXPECT_TRUE(nextEvent().success);

  // {"zn": "Game1", "un": "ada", "pw": the MD5 of "tpw", "p": {"ver": 0}}
  client.login("ada", "pw", "Game1", {{"ver", 0}});
  EXPECT_EQ(server.read(100), hex("80 00 61  12 00 03  00 01 63 02 00  00 01 61 03 00 01  00 01 70 12 00 04"
                                  "  00 02 7a 6e 08 00 05 47 61 6d 65 31  00 02 75 6e 08 00 03 61 64 61"
                                  "  00 02 70 77 08 00 20") +
                                  "ff9dc7b49f1580d2da7e19f703521881" +
                                  hex("00 01 70 12 00 01  00 03 76 65 72 04 00 00 00 00"));

  // {"zn": "Game1", "un": "ada", "id": 5, "rl": [[7, "r", "map3", false, false, false, 1, 4, [["lname", 4, "W"]]]],
  //  "p": {"uid": 5}}
  server.write(
      hex("80 00 81  12 00 03  00 01 63 02 00  00 01 61 03 00 01  00 01 70 12 00 05"
          "  00 02 7a 6e 08 00 05 47 61 6d 65 31  00 02 75 6e 08 00 03 61 64 61  00 02 69 64 04 00 00 00 05"
          "  00 02 72 6c 11 00 01  11 00 09  04 00 00 00 07  08 00 01 72  08 00 04 6d 61 70 33"
          "  01 00  01 00  01 00  04 00 00 00 01  04 00 00 00 04"
          "  11 00 01  11 00 03  08 00 05 6c 6e 61 6d 65  02 04  08 00 01 57"
          "  00 01 70 12 00 01  00 03 75 69 64 04 00 00 00 05"));
  const Event& login = nextEvent();
  EXPECT_EQ(login.zone, "Game1");
  EXPECT_EQ(login.data, (Object{{"uid", 5}}));
  EXPECT_EQ(client.mySelf()->id, 5);
  EXPECT_EQ(client.mySelf()->name, "ada");
  ASSERT_EQ(client.roomList().size(), 1);
  const Room& room = *client.roomList()[0];
  EXPECT_EQ(std::tie(room.id, room.name, room.group, room.userCount, room.capacity),
            std::make_tuple(7, "r"s, "map3"s, 1, 4));
  EXPECT_EQ(room.variables, (Object{{"lname", "W"}}));

  // Action 12: {"u": 5, "vl": [["gold", 2, 7], ["vip", 1, true]]}
  server.write(
      hex("80 00 41  12 00 03  00 01 63 02 00  00 01 61 03 00 0c  00 01 70 12 00 02  00 01 75 04 00 00 00 05"
          "  00 02 76 6c 11 00 02  11 00 03 08 00 04 67 6f 6c 64 02 02 04 00 00 00 07"
          "  11 00 03 08 00 03 76 69 70 02 01 01 01"));
  EXPECT_THAT(nextEvent().changedVars, ElementsAre("gold", "vip"));
  EXPECT_EQ(client.mySelf()->variables, (Object{{"gold", 7}, {"vip", true}}));
}

/// Its parameters, without the frame.
Object paramsOf(const Bytes& frame) {
  FrameReader reader;
  reader.feed(frame);
  const std::optional<Message> message = reader.next();
  return message ? message->params : Object{{"undecodable", true}};
}

// A server picks its own token, compression threshold and message limit; the client works with whatever it is given.
TEST_F(Wire, TakesTheTokenAndTheLimitsThatTheServerGives) {
  const std::string token = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";
  client.connect("127.0.0.1", server.port);
  server.readFrame();
  server.write(*encodeFrame({Action::Handshake, {{"tk", token}, {"ct", 32}, {"ms", 300}}}));
  ASSERT_TRUE(nextEvent().success);

  client.login("ada", "pw", "Game1", {});
  EXPECT_EQ(paramsOf(server.readFrame())["pw"], md5Hex(token + "pw"));

  const std::string repeated(200, 'a');
  client.sendExtension("over.threshold", {{"s", repeated}});
  const Bytes compressed = server.readFrame();
  ASSERT_FALSE(compressed.empty());
  EXPECT_EQ(compressed[0], 0xa0);
  EXPECT_EQ(paramsOf(compressed)["p"], (Object{{"s", repeated}}));

  // Past the limit as it stands, however well it would compress, it is not sent; what follows is.
  client.sendExtension("over.limit", {{"s", std::string(300, 'b')}});
  client.sendExtension("next", {});
  const Bytes next = server.readFrame();
  EXPECT_EQ(next[0], 0x80);
  EXPECT_EQ(paramsOf(next)["c"], "next");
}

}  // namespace
}  // namespace sfs
