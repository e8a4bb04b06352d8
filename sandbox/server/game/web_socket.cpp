/*
 * Runs the server's half of the WebSocket protocol on plain bytes, without touching a socket.
 * take() first answers the HTTP upgrade and then decodes frames, returning bytes to send back,
 * payload for the application, and whether to close. Input may be cut anywhere: undecoded bytes
 * wait in a buffer, and the place within a half-read frame is remembered between calls. Once
 * closed, it ignores input and produces no more frames.
 */
#include "sandbox/server/game/web_socket.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

namespace sandbox {
namespace {

constexpr std::string_view endOfHead = "\r\n\r\n";
/// An upgrade request is a few hundred bytes; one that grows past this is no upgrade request.
constexpr std::size_t longestHead = 8 * 1024;
// Fixed by the WebSocket standard. The client hashes its key with the same text and rejects the
// connection if the results differ.
constexpr std::string_view acceptSalt = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

// Values from 8 up are control frames, which isControl() relies on. The gaps, 3 to 7 and 11 to 15,
// are refused in readFrames().
enum Opcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

constexpr std::uint8_t finalBit = 0x80;
// These belong to extensions, and upgrade() agrees to none.
constexpr std::uint8_t reservedBits = 0x70;
constexpr std::uint8_t maskBit = 0x80;
constexpr std::size_t longestControl = 125;

bool isControl(std::uint8_t opcode) { return opcode >= Close; }

std::string lowered(std::string_view text) {
  std::string low(text);
  // Taken as unsigned char because std::tolower is undefined for negative values.
  std::ranges::transform(low, low.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return low;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

struct UpgradeRequest {
  std::string target;
  std::string upgrade;
  std::string connection;
  std::string key;
  std::string version;
};

std::optional<UpgradeRequest> parseHead(std::string_view head) {
  UpgradeRequest request;
  std::size_t lineEnd = head.find("\r\n");
  const std::string_view requestLine = head.substr(0, lineEnd);
  const std::size_t firstSpace = requestLine.find(' ');
  const std::size_t lastSpace = requestLine.rfind(' ');
  // Needs two separate spaces. In "GET /a HTTP/1.1" they are at 3 and 6, so the target is the 2
  // characters from 4 on. Without any space both searches give npos, which is refused too.
  if (requestLine.substr(0, firstSpace) != "GET" || firstSpace == lastSpace) return std::nullopt;
  request.target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);
  while (lineEnd != std::string_view::npos && lineEnd + 2 < head.size()) {
    const std::size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    // The head comes without its closing blank line, so on the last line lineEnd is npos and
    // substr() takes the rest.
    const std::string_view line = head.substr(start, lineEnd - start);
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string name = lowered(trimmed(line.substr(0, colon)));
    const std::string_view value = trimmed(line.substr(colon + 1));
    // A header given twice counts with its last value. The key keeps its case, since the accept
    // value is hashed from it.
    if (name == "upgrade") request.upgrade = lowered(value);
    if (name == "connection") request.connection = lowered(value);
    if (name == "sec-websocket-key") request.key = value;
    if (name == "sec-websocket-version") request.version = value;
  }
  return request;
}

void append(sfs::Bytes& bytes, std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

// Makes one final, unmasked frame, as a server must not mask. Lengths go high byte first: 300
// becomes 126, 0x01, 0x2c, and 70000 becomes 127 and eight bytes.
sfs::Bytes frameOf(std::uint8_t opcode, sfs::ByteSpan data) {
  sfs::Bytes frame{static_cast<std::uint8_t>(finalBit | opcode)};
  const std::size_t size = data.size();
  std::size_t lengthBytes = 0;
  if (size < 126) {
    frame.push_back(static_cast<std::uint8_t>(size));
  } else if (size <= 0xffff) {
    frame.push_back(126);
    lengthBytes = 2;
  } else {
    frame.push_back(127);
    lengthBytes = 8;
  }
  for (std::size_t place = lengthBytes; place-- > 0;) frame.push_back(static_cast<std::uint8_t>(size >> (8 * place)));
  frame.insert(frame.end(), data.begin(), data.end());
  return frame;
}

}  // namespace

std::string webSocketAccept(std::string_view key) {
  const std::string salted = fmt::format("{}{}", key, acceptSalt);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(salted.data(), salted.size(), digest.data(), &size, EVP_sha1(), nullptr);
  // Base64 makes 4 characters of every 3 bytes begun, so a SHA-1 digest of 20 bytes gives 28. The
  // extra place is for the terminating zero, which the returned length leaves out.
  std::array<unsigned char, 4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1> text{};
  const int length = EVP_EncodeBlock(text.data(), digest.data(), static_cast<int>(size));
  return {reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(length)};
}

WebSocketEnd::Taken WebSocketEnd::take(sfs::ByteSpan bytes) {
  Taken taken;
  if (state_ == State::Closed) return taken;
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  if (state_ == State::Upgrading) upgrade(taken);
  // Not an else: frames that arrived together with the upgrade request are read in the same call.
  if (state_ == State::Open) readFrames(taken);
  return taken;
}

sfs::Bytes WebSocketEnd::message(sfs::ByteSpan data) const {
  if (state_ != State::Open) return {};
  return frameOf(Binary, data);
}

sfs::Bytes WebSocketEnd::closing(std::uint16_t code) {
  const bool wasOpen = state_ == State::Open;
  // Set before anything is returned, so a second call yields no second Close frame. The code goes
  // high byte first: 1000 becomes 0x03, 0xe8.
  state_ = State::Closed;
  if (!wasOpen) return {};
  const std::array<std::uint8_t, 2> reason{static_cast<std::uint8_t>(code >> 8), static_cast<std::uint8_t>(code)};
  return frameOf(Close, reason);
}

void WebSocketEnd::upgrade(Taken& taken) {
  const std::string_view buffered(reinterpret_cast<const char*>(buffer_.data()), buffer_.size());
  const std::size_t headSize = buffered.find(endOfHead);
  auto refuseWith = [&](std::string_view status) {
    append(taken.reply, fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", status));
    taken.closes = true;
    state_ = State::Closed;
  };
  // The head is incomplete, so the bytes stay buffered for the next call unless there are already
  // too many.
  if (headSize == std::string_view::npos) {
    if (buffered.size() > longestHead) refuseWith("400 Bad Request");
    return;
  }
  const std::optional<UpgradeRequest> request = parseHead(buffered.substr(0, headSize));
  // Any query is cut off before comparing, so "/a?b=1" counts as "/a".
  if (!request || request->target.substr(0, request->target.find('?')) != path) return refuseWith("404 Not Found");
  // Searched rather than compared, because these headers may list several values, such as
  // "keep-alive, Upgrade".
  if (request->upgrade.find("websocket") == std::string::npos ||
      request->connection.find("upgrade") == std::string::npos || request->key.empty()) {
    return refuseWith("400 Bad Request");
  }
  // The status text brings its own header line along, telling the client which version to use.
  if (request->version != "13") return refuseWith("426 Upgrade Required\r\nSec-WebSocket-Version: 13");

  append(taken.reply, fmt::format("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                                  "Sec-WebSocket-Accept: {}\r\n\r\n",
                                  webSocketAccept(request->key)));
  // The view of the head points into this buffer and must not be used afterwards. What stays are
  // the first frames.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(headSize + endOfHead.size()));
  state_ = State::Open;
}

void WebSocketEnd::readFrames(Taken& taken) {
  std::size_t at = 0;
  while (state_ == State::Open) {
    if (!inFrame_) {
      const sfs::ByteSpan head = sfs::ByteSpan(buffer_).subspan(at);
      if (head.size() < 2) break;
      const std::uint8_t opcode = head[0] & 0x0f;
      const bool isFinal = (head[0] & finalBit) != 0;
      const std::uint8_t shortLength = head[1] & 0x7f;
      const std::size_t lengthBytes = shortLength == 127 ? 8 : shortLength == 126 ? 2 : 0;
      const std::size_t headSize = 2 + lengthBytes + 4;
      // Checked before the rest of the head has arrived, so two bytes are enough to refuse a
      // frame. Clients have to mask, which is why headSize always includes 4 bytes of mask.
      if (head[0] & reservedBits || !(head[1] & maskBit)) return refuse(taken, protocolError);
      if (head.size() < headSize) break;
      std::uint64_t length = lengthBytes == 0 ? shortLength : 0;
      // High byte first: 0x01, 0x2c gives 1, then 1 * 256 + 44 = 300.
      for (std::uint8_t byte : head.subspan(2, lengthBytes)) length = length << 8 | byte;

      if (isControl(opcode)) {
        // Control frames may come between the fragments of a message, so this branch leaves
        // messageOpcode_ alone.
        if (opcode > Pong || !isFinal || length > longestControl) return refuse(taken, protocolError);
      } else if (opcode == Text) {
        return refuse(taken, unacceptableData);
      } else if (opcode > Binary || (opcode == Continuation) != (messageOpcode_ == Binary) || length >> 63) {
        // messageOpcode_ is Binary while a message is unfinished. A Continuation without one is
        // refused, and so is a new Binary within one. The standard also requires the top bit of a
        // 64-bit length to be 0.
        return refuse(taken, protocolError);
      } else {
        messageOpcode_ = isFinal ? 0 : Binary;
      }
      std::copy_n(head.begin() + static_cast<std::ptrdiff_t>(2 + lengthBytes), 4, mask_.begin());
      inFrame_ = true;
      opcode_ = opcode;
      left_ = length;
      done_ = 0;
      at += headSize;
    }
    const std::size_t count = std::min<std::uint64_t>(left_, buffer_.size() - at);
    // Data is passed on as it arrives, even from an unfinished frame. A control payload is
    // gathered until complete.
    sfs::Bytes& into = isControl(opcode_) ? control_ : taken.data;
    // done_ keeps the mask in step across reads: after 6 bytes, the next one uses mask_[6 % 4],
    // the third.
    for (std::size_t index = 0; index < count; ++index)
      into.push_back(buffer_[at + index] ^ mask_[(done_ + index) % 4]);
    at += count;
    left_ -= count;
    done_ += count;
    if (left_ > 0) break;
    inFrame_ = false;
    if (isControl(opcode_)) finishControl(taken);
  }
  // Erased once per call, since each erasure moves everything behind it.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(std::min(at, buffer_.size())));
}

void WebSocketEnd::finishControl(Taken& taken) {
  // Emptied here so that the next control frame starts afresh.
  const sfs::Bytes payload = std::exchange(control_, {});
  if (opcode_ == Ping) {
    const sfs::Bytes pong = frameOf(Pong, payload);
    taken.reply.insert(taken.reply.end(), pong.begin(), pong.end());
  } else if (opcode_ == Close) {
    const std::uint16_t code =
        payload.size() >= 2 ? static_cast<std::uint16_t>(payload[0] << 8 | payload[1]) : normalClosure;
    const sfs::Bytes answer = closing(code);
    taken.reply.insert(taken.reply.end(), answer.begin(), answer.end());
    taken.closes = true;
  }
}

void WebSocketEnd::refuse(Taken& taken, std::uint16_t code) {
  // Also ends the loop in readFrames() by closing the state. Data from earlier frames of the same
  // call stays in taken.
  const sfs::Bytes answer = closing(code);
  taken.reply.insert(taken.reply.end(), answer.begin(), answer.end());
  taken.closes = true;
}

}  // namespace sandbox
