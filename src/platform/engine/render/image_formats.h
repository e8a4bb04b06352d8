#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/render/image.h"

// What image.cpp and the files of the two formats share.
namespace engine {

inline constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";

inline bool isPng(std::string_view contents) { return contents.starts_with(pngSignature); }
inline bool isJpeg(std::string_view contents) { return contents.starts_with("\xff\xd8"); }

inline bool isAllowedSize(std::uint32_t width, std::uint32_t height) {
  return width > 0 && height > 0 && width <= Image::maxSide && height <= Image::maxSide;
}

void logDamagedPicture(std::string_view name, std::string_view reason);

std::optional<Size> measurePng(std::string_view contents, std::string_view name);
std::optional<Image> decodePng(std::string_view contents, std::string_view name);
/// Read from the header of a file that ends as a whole one does; nothing, and no log line, for any other.
std::optional<Size> measureJpeg(std::string_view contents);
std::optional<Image> decodeJpeg(std::string_view contents, std::string_view name);

}  // namespace engine
