#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "platform/sfs/value.h"

/// Values to bytes and back. docs/wire-format.md has the format.
namespace sfs {

using ByteSpan = std::span<const std::uint8_t>;

/// How many arrays and objects may lie inside one another.
constexpr int deepestNesting = 32;

struct DecodeError {
  std::size_t offset = 0;
  std::string what;
};

/// Nothing when a count or a text is too long for its length field, or the nesting too deep.
std::optional<Bytes> encodeValue(const Value& value);

/// The bytes must hold exactly one value.
std::variant<Value, DecodeError> decodeValue(ByteSpan bytes);

}  // namespace sfs
