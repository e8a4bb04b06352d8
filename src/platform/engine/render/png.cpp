/*
 * Measures, decodes and writes PNG pictures. Measuring walks the file's chunks up to the end
 * marker and checks checksums without inflating any pixels. Decoding and writing use libpng's
 * simplified interface with straight alpha, so colours are premultiplied after reading and divided
 * back before writing.
 */
#include <png.h>
#include <zlib.h>

#include <algorithm>

#include "platform/engine/base/log.h"
#include "platform/engine/render/image_formats.h"

namespace engine {
namespace {

constexpr std::size_t wordSize = 4;

// The highest byte comes first: 0, 0, 1, 0 gives 256. Callers make sure that four bytes are there.
std::uint32_t wordAt(std::string_view bytes, std::size_t place) {
  std::uint32_t word = 0;
  for (const char byte : bytes.substr(place, wordSize)) word = word << 8 | static_cast<std::uint8_t>(byte);
  return word;
}

struct Chunk {
  std::string_view type;
  std::string_view data;
};

/// Takes the next chunk off `rest`; nothing when it is cut off or fails its checksum.
std::optional<Chunk> takeChunk(std::string_view& rest) {
  constexpr std::size_t framing = 3 * wordSize;  // length, type and checksum
  // The size is tested first because the subtraction would wrap round for fewer than 12 bytes.
  // Comparing the length with what is left also avoids a sum that could overflow.
  if (rest.size() < framing || wordAt(rest, 0) > rest.size() - framing) return std::nullopt;
  // The checksum covers type and data but not the length. For 13 bytes of data this view has 17,
  // and 25 come off `rest`.
  const std::string_view checked = rest.substr(wordSize, wordSize + wordAt(rest, 0));
  const std::uint32_t checksum = wordAt(rest, wordSize + checked.size());
  rest.remove_prefix(checked.size() + 2 * wordSize);

  const Chunk chunk{checked.substr(0, wordSize), checked.substr(wordSize)};
  const bool optional = chunk.type[0] >= 'a';  // a decoder skips these when they are damaged
  if (optional || crc32_z(0, reinterpret_cast<const Bytef*>(checked.data()), checked.size()) == checksum) return chunk;
  return std::nullopt;
}

void premultiply(Image& image) {
  std::uint8_t* const end = image.bytes.data() + image.bytes.size();
  for (std::uint8_t* pixel = image.bytes.data(); pixel != end; pixel += Image::bytesPerPixel) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
      pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
  }
}

void unpremultiply(Image& image) {
  std::uint8_t* const end = image.bytes.data() + image.bytes.size();
  for (std::uint8_t* pixel = image.bytes.data(); pixel != end; pixel += Image::bytesPerPixel) {
    const unsigned alpha = pixel[3];
    if (alpha == 0 || alpha == 255) continue;
    for (int channel = 0; channel < 3; ++channel) {
      // The way back can lose a step: 100 at alpha 128 gives 25564 / 128 = 199, not 200. The limit
      // catches colours brighter than their alpha, which would not fit a byte.
      pixel[channel] = static_cast<std::uint8_t>(std::min((pixel[channel] * 255 + alpha / 2) / alpha, 255u));
    }
  }
}

}  // namespace

std::optional<Size> measurePng(std::string_view contents, std::string_view name) {
  std::string_view rest = contents.substr(pngSignature.size());
  const std::optional<Chunk> header = takeChunk(rest);
  std::optional<Chunk> chunk = header;
  while (chunk && chunk->type != "IEND") chunk = takeChunk(rest);
  // `header` is set whenever `chunk` is, since the walk starts from it.
  if (!chunk || header->type != "IHDR" || header->data.size() < 2 * wordSize) {
    logDamagedPicture(name, "cut off or damaged");
    return std::nullopt;
  }
  const std::uint32_t width = wordAt(header->data, 0);
  const std::uint32_t height = wordAt(header->data, wordSize);
  if (!isAllowedSize(width, height)) {
    logDamagedPicture(name, "unreasonable size");
    return std::nullopt;
  }
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Image> decodePng(std::string_view contents, std::string_view name) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_memory(&png, contents.data(), contents.size())) {
    logDamagedPicture(name, png.message);
    return std::nullopt;
  }
  // This must precede `blank`, which would clamp a larger size and leave fewer bytes than libpng
  // writes.
  if (!isAllowedSize(png.width, png.height)) {
    // Needed on this path only, as libpng frees its own state when a read fails or finishes.
    png_image_free(&png);
    logDamagedPicture(name, "unreasonable size");
    return std::nullopt;
  }
  // Read before the next line overwrites the format with the one wanted for output.
  const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  png.format = PNG_FORMAT_RGBA;
  png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
  Image image = Image::blank(static_cast<int>(png.width), static_cast<int>(png.height));
  // A row stride of 0 means tightly packed rows, top row first, which is how `Image` stores them.
  if (!png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr)) {
    logDamagedPicture(name, png.message);
    return std::nullopt;
  }
  if (hasAlpha) premultiply(image);
  return image;
}

bool writePng(const Image& image, const std::string& path) {
  Image straight = image;
  unpremultiply(straight);
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width),
                .height = static_cast<png_uint_32>(image.height),
                .format = PNG_FORMAT_RGBA,
                .flags = PNG_IMAGE_FLAG_FAST};
  if (png_image_write_to_file(&png, path.c_str(), 0, straight.bytes.data(), 0, nullptr)) return true;
  logLine("cannot write the picture {}: {}", path, png.message);
  return false;
}

}  // namespace engine
