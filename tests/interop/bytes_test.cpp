#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/sfs/client.h"
#include "platform/sfs/frame.h"
#include "sandbox/server/script/json.h"
#include "tests/platform/sfs/bare_peer.h"
#include "tests/platform/sfs/hex.h"

// What our client sends for a handshake, logins, an extension request and a logout, held against what the game server's
// official JavaScript client sent for the same calls (javascript_client.js records it). The two must agree on every
// byte that a server reads: the framing, the keys, the types and the values, the password's hash among them. Only the
// order of an object's keys may differ, as a server reads them by name.

namespace sfs {
namespace {

using namespace std::chrono_literals;

/// A value whose objects have their keys in order, so that two values compare by what they hold.
Value sorted(const Value& value) {
  if (const auto* object = value.get<Object>()) {
    std::vector<Entry> entries;
    for (const Entry& entry : *object) entries.emplace_back(entry.key, sorted(entry.value));
    std::ranges::sort(entries, {}, &Entry::key);
    return Object::fromEntries(std::move(entries));
  }
  if (const auto* array = value.get<Array>()) {
    Array elements;
    for (const Value& element : *array) elements.push_back(sorted(element));
    return elements;
  }
  return value;
}

struct Frame {
  std::uint8_t flags = 0;
  Message message;
};

Frame decoded(const Bytes& bytes) {
  FrameReader reader;
  reader.feed(bytes);
  std::optional<Message> message = reader.next();
  if (!message) {
    ADD_FAILURE() << "no frame in " << bytes.size() << " bytes"
                  << (reader.error() ? ": " + reader.error()->what : std::string());
    return {};
  }
  EXPECT_EQ(reader.payloadBytes() + 3, bytes.size()) << "one frame, whole, with a 2-byte length";
  return {bytes.at(0), std::move(*message)};
}

Object sortedParams(const Frame& frame) { return sorted(frame.message.params).getOr<Object>(); }

/// The same keys, each with a value of the same type.
std::vector<std::pair<std::string, std::size_t>> shapeOf(const Object& object) {
  std::vector<std::pair<std::string, std::size_t>> shape;
  for (const auto& [key, value] : object) shape.emplace_back(key, value.data().index());
  return shape;
}

class AgainstTheJavaScriptClient : public testing::Test {
 protected:
  void SetUp() override {
    std::ifstream file(RECORDING);
    std::stringstream text;
    text << file.rdbuf();
    auto parsed = sandbox::parseJson(text.str());
    ASSERT_TRUE(std::holds_alternative<Value>(parsed)) << "no recording at " << RECORDING;
    recording = std::get<Value>(parsed).getOr<Object>();
    ASSERT_TRUE(recording.get<std::string>("token")) << "the recording has no token";
  }

  Frame theirs(std::string_view call) { return decoded(hex(spaced(recording.getOr<std::string>(call)))); }

  Frame ours() { return decoded(peer.readFrame()); }

  /// Connects our client, and answers its handshake as the practice server answered theirs.
  void connect() {
    client.addEventListener(EventType::Connection, [this](const Event& event) { connected = event.success; });
    client.connect("127.0.0.1", peer.port);
    handshake = ours();
    const Message answer{
        Action::Handshake,
        {{"tk", recording.getOr<std::string>("token")}, {"ct", 1024}, {"ms", static_cast<int>(largestPayload)}}};
    peer.write(*encodeFrame(answer));
    for (const auto end = std::chrono::steady_clock::now() + 5s; !connected;) {
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "no connection";
      client.processEvents();
      std::this_thread::yield();
    }
  }

  static std::string spaced(const std::string& digits) {
    std::string text;
    for (std::size_t place = 0; place + 1 < digits.size(); place += 2) text += digits.substr(place, 2) + ' ';
    return text;
  }

  Object recording;
  BarePeer peer;
  Client client;
  Frame handshake;
  bool connected = false;
};

TEST_F(AgainstTheJavaScriptClient, TheHandshakeHasTheSameFramingKeysAndTypes) {
  connect();
  const Frame js = theirs("handshake");
  EXPECT_EQ(handshake.flags, js.flags);
  EXPECT_EQ(handshake.message.controller, js.message.controller);
  EXPECT_EQ(handshake.message.action, js.message.action);
  // Each names its own client and version.
  EXPECT_EQ(shapeOf(sortedParams(handshake)), shapeOf(sortedParams(js)));
}

TEST_F(AgainstTheJavaScriptClient, LoginsAnExtensionRequestAndALogoutAreTheSameValues) {
  connect();
  client.login("1001", "role-1001", "Game1", {{"ver", 3}, {"device", "interop"}});
  const Frame login = ours();
  client.sendExtension("interop.call", {{"pos", 3},
                                        {"name", "ada"},
                                        {"sure", true},
                                        {"ratio", 0.5},
                                        {"ids", std::vector{4, 5}},
                                        {"item", Object{{"kind", "sword"}}}});
  const Frame extension = ours();

  client.logout();
  const Frame logout = ours();
  client.login("1001", "", "Game1", {});
  const Frame bareLogin = ours();

  for (const auto& [call, frame] : {std::pair{"login", &login}, std::pair{"extension", &extension},
                                    std::pair{"logout", &logout}, std::pair{"bareLogin", &bareLogin}}) {
    SCOPED_TRACE(call);
    const Frame js = theirs(call);
    EXPECT_EQ(frame->flags, js.flags);
    EXPECT_EQ(frame->message.controller, js.message.controller);
    EXPECT_EQ(frame->message.action, js.message.action);
    EXPECT_EQ(sortedParams(*frame), sortedParams(js));
  }
}

}  // namespace
}  // namespace sfs
