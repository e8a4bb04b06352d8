/*
 * Wraps messages in frames and takes them out of a byte stream again. A frame is a flag byte, a
 * big-endian length of 2 or 4 bytes and a payload, which is an encoded object, perhaps deflated.
 * encodeFrame builds one in a single pass. FrameReader gathers bytes through feed and gives up one
 * message for each call of next, which should be repeated until it answers nothing; its first
 * error is final.
 */
#include "platform/sfs/frame.h"

#include <utility>

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>

namespace sfs {
namespace {

// The first bit is set in each frame; the other two mark a deflated payload and a 4-byte length.
constexpr std::uint8_t alwaysFlag = 0x80;
constexpr std::uint8_t compressedFlag = 0x20;
constexpr std::uint8_t longFlag = 0x08;

std::size_t lengthFieldSize(std::uint8_t flags) { return flags & longFlag ? 4 : 2; }

std::optional<Bytes> deflated(const Bytes& plain) {
  // The worst case for this input. compress then overwrites it with the real length, to which the
  // buffer is cut.
  uLongf size = compressBound(plain.size());
  Bytes packed(size);
  if (compress(packed.data(), &size, plain.data(), plain.size()) != Z_OK) return std::nullopt;
  packed.resize(size);
  return packed;
}

/// Nothing when the bytes are not one whole stream, or grow past the largest payload.
std::optional<Bytes> inflated(ByteSpan packed) {
  constexpr std::size_t firstSize = 4096;
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  stream.next_in = packed.data();
  stream.avail_in = static_cast<uInt>(packed.size());
  Bytes plain;
  int status = Z_OK;
  // The buffer starts at 4,096 bytes and doubles while inflate has more to give. Its ceiling is
  // one byte above the limit, so a payload of exactly 2 MiB passes and a larger one shows itself
  // by that byte. Input that is cut short ends the loop, since inflate reports an error once it
  // can make no progress.
  while (status == Z_OK && stream.total_out <= largestPayload) {
    plain.resize(std::clamp<std::size_t>(2 * stream.total_out, firstSize, largestPayload + 1));
    stream.next_out = plain.data() + stream.total_out;
    stream.avail_out = static_cast<uInt>(plain.size() - stream.total_out);
    status = inflate(&stream, Z_NO_FLUSH);
  }
  plain.resize(stream.total_out);
  // Bytes left over behind the end of the stream are refused as well.
  const bool isWhole = status == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!isWhole || plain.size() > largestPayload) return std::nullopt;
  return plain;
}

}  // namespace

std::optional<Bytes> encodeFrame(const Message& message, const FrameLimits& limits) {
  // The casts decide the type bytes on the wire: decodePayload accepts only a Byte for "c" and a
  // Short for "a".
  Object envelope{{"c", static_cast<std::int8_t>(message.controller)},
                  {"a", static_cast<std::int16_t>(message.action)}};
  envelope.put("p", message.params);
  std::optional<Bytes> payload = encodeValue(std::move(envelope));
  // The limit is on the size before compression, so packing well does not get a large message
  // through.
  if (!payload || payload->size() > limits.largest) return std::nullopt;

  std::uint8_t flags = alwaysFlag;
  if (payload->size() > limits.compressAbove) {
    // Small or random data may grow when deflated, in which case the plain payload goes out, as it
    // does if compression fails.
    if (std::optional<Bytes> packed = deflated(*payload); packed && packed->size() < payload->size()) {
      payload = std::move(packed);
      flags |= compressedFlag;
    }
  }
  // Judged by the size that travels, so after compression. 65,535 bytes still fit the short field.
  if (payload->size() > std::numeric_limits<std::uint16_t>::max()) flags |= longFlag;

  Bytes frame{flags};
  // The highest byte goes first: a length of 300 is written as 1, 44.
  for (std::size_t place = lengthFieldSize(flags); place-- > 0;) {
    frame.push_back(static_cast<std::uint8_t>(payload->size() >> (8 * place)));
  }
  frame.insert(frame.end(), payload->begin(), payload->end());
  return frame;
}

void FrameReader::feed(ByteSpan bytes) {
  if (error_) return;
  // Frames already taken are dropped here, all at once, and not one by one in next. bufferStart_
  // moves on by as much, which keeps error offsets counted from the start of the stream.
  buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(frameStart_));
  bufferStart_ += std::exchange(frameStart_, 0);
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Message> FrameReader::next() {
  const ByteSpan frame = ByteSpan(buffer_).subspan(frameStart_);
  if (error_ || frame.empty()) return std::nullopt;
  const std::uint8_t flags = frame[0];
  // With the two optional bits masked out, just the constant bit may remain: 0xA8 passes, 0x90
  // does not.
  if ((flags & ~(compressedFlag | longFlag)) != alwaysFlag) return fail(0, "an unknown flag byte");

  const std::size_t headerSize = 1 + lengthFieldSize(flags);
  // An incomplete frame changes nothing, so the next call reads its header afresh.
  if (frame.size() < headerSize) return std::nullopt;
  std::size_t length = 0;
  for (std::uint8_t byte : frame.subspan(1, headerSize - 1)) length = length << 8 | byte;
  // Checked before waiting for the payload, so an absurd length fails at once instead of letting
  // the buffer fill.
  if (length > largestPayload) return fail(1, "an oversized payload");
  if (frame.size() < headerSize + length) return std::nullopt;

  const ByteSpan payload = frame.subspan(headerSize, length);
  std::optional<Bytes> plain;
  if (flags & compressedFlag) {
    plain = inflated(payload);
    if (!plain) return fail(headerSize, "a compressed payload that is damaged or inflates too far");
  }
  std::optional<Message> message = decodePayload(plain ? ByteSpan(*plain) : payload, headerSize);
  // Moved only after decoding, because fail adds frameStart_ to the offset that it reports.
  frameStart_ += headerSize + length;
  return message;
}

std::optional<Message> FrameReader::decodePayload(ByteSpan payload, std::size_t headerSize) {
  payloadBytes_ += payload.size();
  auto decoded = decodeValue(payload);
  if (const auto* error = std::get_if<DecodeError>(&decoded)) return fail(headerSize + error->offset, error->what);

  auto* envelope = std::get<Value>(decoded).get<Object>();
  // The types must match exactly; an Int for the controller is refused even if its number would
  // fit.
  if (!envelope || !envelope->get<std::int8_t>("c") || !envelope->get<std::int16_t>("a") ||
      !envelope->get<Object>("p")) {
    return fail(headerSize, "no controller, action or parameters");
  }
  Message message;
  message.controller = static_cast<Controller>(*envelope->get<std::int8_t>("c"));
  message.action = static_cast<Action>(*envelope->get<std::int16_t>("a"));
  message.params = std::move(*envelope->find("p")->get<Object>());
  return message;
}

std::nullopt_t FrameReader::fail(std::size_t offsetInFrame, std::string what) {
  error_ = DecodeError{bufferStart_ + frameStart_ + offsetInFrame, std::move(what)};
  return std::nullopt;
}

}  // namespace sfs
