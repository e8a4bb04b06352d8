/*
 * Feeds bytes to the server's end of a web socket, as a client would send them, and compares what
 * comes back with the exact bytes of RFC 6455. One call to take() returns the reply to send, the
 * data that was unpacked and whether the connection closes; what a call leaves incomplete is kept
 * in the object for the next. An upgrade request must come before frames, so the fixture sends it
 * in its constructor and other tests do so by hand.
 */
#include "sandbox/server/game/web_socket.h"

#include <gmock/gmock.h>

#include <array>
#include <string>

namespace sandbox {
namespace {

using sfs::Bytes;
using testing::HasSubstr;
using testing::StartsWith;

std::string textOf(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

Bytes bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// The key is the sample from RFC 6455, so the accept value expected in the first test is the one
// that the standard itself works out.
Bytes upgradeRequest(std::string_view target = WebSocketEnd::path, std::string_view version = "13") {
  return bytesOf("GET " + std::string(target) +
                 " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: keep-alive, Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: " +
                 std::string(version) + "\r\n\r\n");
}

/// A client's frame, masked as a client must.
Bytes clientFrame(std::uint8_t first, const Bytes& payload, bool isMasked = true) {
  constexpr std::array<std::uint8_t, 4> mask{0x37, 0xfa, 0x21, 0x3d};
  Bytes frame{first};
  const std::uint8_t maskBit = isMasked ? 0x80 : 0;
  if (payload.size() < 126) {
    frame.push_back(maskBit | static_cast<std::uint8_t>(payload.size()));
  } else {
    // From 126 bytes on, the length byte holds 126 and the length follows in two bytes, the high
    // one first: 300 becomes 126, 1, 44. That suffices for payloads of up to 65535 bytes.
    frame.insert(frame.end(), {static_cast<std::uint8_t>(maskBit | 126), static_cast<std::uint8_t>(payload.size() >> 8),
                               static_cast<std::uint8_t>(payload.size())});
  }
  if (isMasked) frame.insert(frame.end(), mask.begin(), mask.end());
  for (std::size_t index = 0; index < payload.size(); ++index) {
    frame.push_back(isMasked ? payload[index] ^ mask[index % 4] : payload[index]);
  }
  return frame;
}

Bytes joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class OpenWebSocket : public testing::Test {
 protected:
  OpenWebSocket() {
    const auto taken = end.take(upgradeRequest());
    EXPECT_THAT(textOf(taken.reply), StartsWith("HTTP/1.1 101"));
  }

  WebSocketEnd end;
};

TEST(WebSocketUpgrade, AnswersTheKeyAndReadsAFrameThatCameWithTheRequest) {
  WebSocketEnd end;
  // Request and frame come in one piece, as they may over TCP. What follows the empty line of the
  // request must be read as a frame and not dropped.
  const auto taken = end.take(joined({upgradeRequest(), clientFrame(0x82, {0x80, 0x00})}));
  EXPECT_THAT(textOf(taken.reply), StartsWith("HTTP/1.1 101 Switching Protocols\r\n"));
  EXPECT_THAT(textOf(taken.reply), HasSubstr("\r\nSec-WebSocket-Accept: s3pPLMBiTxaQ9kYGzzhZRbK+xOo=\r\n"));
  EXPECT_EQ(taken.data, (Bytes{0x80, 0x00}));
  EXPECT_FALSE(taken.closes);
  EXPECT_TRUE(end.isOpen());
}

TEST(WebSocketUpgrade, RefusesAnotherPathAVersionOrAMissingKeyAndCloses) {
  const struct {
    Bytes request;
    std::string status;
  } cases[] = {
      {upgradeRequest("/elsewhere"), "HTTP/1.1 404"},
      {upgradeRequest(WebSocketEnd::path, "8"), "HTTP/1.1 426"},
      {bytesOf("GET /BlueBox/websocket HTTP/1.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n"), "HTTP/1.1 400"},
      {bytesOf("GET / HTTP/1.1\r\nX: " + std::string(9000, 'x')), "HTTP/1.1 400"},
  };
  // The last request is over 9000 bytes long and has no empty line at its end, so it must be
  // refused for its size instead of being waited for. After each refusal a well-formed frame must
  // yield no data.
  for (const auto& [request, status] : cases) {
    WebSocketEnd end;
    const auto taken = end.take(request);
    EXPECT_THAT(textOf(taken.reply), StartsWith(status)) << status;
    EXPECT_TRUE(taken.closes) << status;
    EXPECT_TRUE(end.take(clientFrame(0x82, {1})).data.empty()) << status;
  }
}

TEST_F(OpenWebSocket, UnmasksFramesThatArriveByteByByteAndJoinsFragments) {
  const Bytes long_(300, 0x5a);
  // A first fragment without the final bit, a ping, then the closing fragment, whose 300 bytes
  // need the longer length field. Fed one byte at a time, the stream is cut inside each header,
  // length and mask as well.
  const Bytes stream = joined({clientFrame(0x02, {1, 2, 3}), clientFrame(0x89, {7}), clientFrame(0x80, long_)});
  Bytes data;
  Bytes reply;
  for (std::uint8_t byte : stream) {
    const auto taken = end.take(Bytes{byte});
    data.insert(data.end(), taken.data.begin(), taken.data.end());
    reply.insert(reply.end(), taken.reply.begin(), taken.reply.end());
    ASSERT_FALSE(taken.closes);
  }
  EXPECT_EQ(data, joined({{1, 2, 3}, long_}));
  // The ping in between the fragments gets its pong.
  EXPECT_EQ(reply, (Bytes{0x8a, 0x01, 7}));
}

TEST(WebSocketFrames, ClosesWithTheRightCodeOnAFrameThatBreaksTheRules) {
  // A reply is a close frame with two bytes of code: 0x03ea is 1002, a protocol error, 0x03eb is
  // 1003, data of a kind not accepted, and 0x03e9 is 1001, sent back as it came.
  const struct {
    Bytes frame;
    Bytes reply;
  } cases[] = {
      {clientFrame(0x82, {1}, false), {0x88, 0x02, 0x03, 0xea}},       // not masked
      {clientFrame(0xc2, {1}), {0x88, 0x02, 0x03, 0xea}},              // compressed, which was not agreed
      {clientFrame(0x80, {1}), {0x88, 0x02, 0x03, 0xea}},              // a continuation of nothing
      {clientFrame(0x09, {1}), {0x88, 0x02, 0x03, 0xea}},              // a fragmented ping
      {clientFrame(0x81, bytesOf("text")), {0x88, 0x02, 0x03, 0xeb}},  // text
      {clientFrame(0x88, {0x03, 0xe9}), {0x88, 0x02, 0x03, 0xe9}},     // a close, echoed
  };
  for (const auto& [frame, reply] : cases) {
    WebSocketEnd fresh;
    fresh.take(upgradeRequest());
    // A valid frame follows the bad one in the same call; its 9 must not come out, since nothing
    // is read after the close.
    const auto taken = fresh.take(joined({frame, clientFrame(0x82, {9})}));
    EXPECT_EQ(taken.reply, reply);
    EXPECT_TRUE(taken.data.empty());
    EXPECT_TRUE(taken.closes);
    EXPECT_TRUE(fresh.closing().empty()) << "one closing frame only";
  }
}

TEST_F(OpenWebSocket, WritesEachLengthInTheSmallestField) {
  EXPECT_EQ(end.message(Bytes(125, 0)).size(), 2 + 125u);
  const Bytes medium = end.message(Bytes(126, 0));
  EXPECT_EQ(Bytes(medium.begin(), medium.begin() + 4), (Bytes{0x82, 126, 0, 126}));
  const Bytes large = end.message(Bytes(70000, 0));
  // 70000 no longer fits in two bytes, so 127 announces eight: 0x011170 is 65536 + 17 * 256 + 112.
  // The server does not mask its frames, so the header is 10 bytes with nothing more before the
  // payload.
  EXPECT_EQ(Bytes(large.begin(), large.begin() + 10), (Bytes{0x82, 127, 0, 0, 0, 0, 0, 0x01, 0x11, 0x70}));
  EXPECT_EQ(large.size(), 10 + 70000u);
}

}  // namespace
}  // namespace sandbox
