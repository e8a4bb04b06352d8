#pragma once

#include <sstream>
#include <string>

#include "platform/sfs/value.h"

/// Bytes as they are written by hand: `hex("80 00 1b  12 00 03")`.
inline sfs::Bytes hex(const std::string& text) {
  std::istringstream stream(text);
  sfs::Bytes bytes;
  for (int byte = 0; stream >> std::hex >> byte;) bytes.push_back(static_cast<std::uint8_t>(byte));
  return bytes;
}
