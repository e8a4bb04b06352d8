#pragma once

#include <cstddef>
#include <limits>
#include <optional>

#include "platform/sfs/codec.h"
#include "platform/sfs/protocol.h"

namespace sfs {

/// The most bytes of one payload, both as it travels and inflated.
constexpr std::size_t largestPayload = 2 * 1024 * 1024;

/// What the handshake settles for the frames that follow.
struct FrameLimits {
  std::size_t compressAbove = std::numeric_limits<std::size_t>::max();
  std::size_t largest = largestPayload;
};

/// Nothing when the message is too large.
std::optional<Bytes> encodeFrame(const Message& message, const FrameLimits& limits = {});

/// Makes messages of a stream of bytes that may be split or joined anywhere.
class FrameReader {
 public:
  void feed(ByteSpan bytes);
  /// Nothing when more bytes are needed, and for good after a malformed frame.
  std::optional<Message> next();

  /// The offset counts from the start of the stream; inside a compressed payload, as if that had come inflated.
  const std::optional<DecodeError>& error() const { return error_; }
  /// The size of all payloads so far, inflated.
  std::size_t payloadBytes() const { return payloadBytes_; }

 private:
  std::optional<Message> decodePayload(ByteSpan payload, std::size_t headerSize);
  std::nullopt_t fail(std::size_t offsetInFrame, std::string what);

  Bytes buffer_;
  std::size_t frameStart_ = 0;   // in the buffer
  std::size_t bufferStart_ = 0;  // in the stream
  std::size_t payloadBytes_ = 0;
  std::optional<DecodeError> error_;
};

}  // namespace sfs
