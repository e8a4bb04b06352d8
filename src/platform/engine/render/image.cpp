/*
 * Holds the storage behind pictures, access to single pixels, and the choice between the PNG and
 * JPEG readers by a file's leading bytes. Pixel memory is either mapped for one picture or taken
 * from `operator new`, and its size alone decides which, on release as on allocation. The name
 * passed along with a file's contents serves log lines only.
 */
#include "platform/engine/render/image.h"

#include <sys/mman.h>

#include <new>

#include "platform/engine/base/log.h"
#include "platform/engine/render/image_formats.h"

namespace engine {
namespace {

// The address sanitizer watches what its own allocator hands out, and pixels are where a decoder would overrun.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STORMRANK_PIXELS_FROM_POOLS
#endif
#endif

#ifdef STORMRANK_PIXELS_FROM_POOLS
bool hasOwnPages(std::size_t) { return false; }
#else
// A 128 by 128 picture takes 128 * 128 * 4 = 65536 bytes and is the first square one with its own
// pages.
bool hasOwnPages(std::size_t size) { return size >= PixelAllocator::ownPagesFrom; }
#endif

}  // namespace

std::uint8_t* PixelAllocator::allocate(std::size_t size) {
  if (!hasOwnPages(size)) return static_cast<std::uint8_t*>(::operator new(size));
  void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  return static_cast<std::uint8_t*>(pages);
}

void PixelAllocator::deallocate(std::uint8_t* bytes, std::size_t size) noexcept {
  if (!hasOwnPages(size)) return ::operator delete(bytes);
  munmap(bytes, size);
}

Image Image::blank(int width, int height) {
  Image image{std::clamp(width, 0, maxSide), std::clamp(height, 0, maxSide)};
  // The row past the last one starts where the pixels end, so its offset is the full size. The
  // added bytes are zero.
  image.bytes.resize(image.offsetOf(0, image.height));
  return image;
}

Color4 Image::pixel(int x, int y) const {
  const std::uint8_t* stored = &bytes[offsetOf(x, y)];
  return {stored[0], stored[1], stored[2], stored[3]};
}

void Image::setPixel(int x, int y, Color4 value) {
  std::uint8_t* stored = &bytes[offsetOf(x, y)];
  stored[0] = value.r;
  stored[1] = value.g;
  stored[2] = value.b;
  stored[3] = value.a;
}

void logDamagedPicture(std::string_view name, std::string_view reason) {
  logLine("cannot read the picture {}: {}", name, reason);
}

std::optional<Image> decodeImage(std::string_view contents, std::string_view name) {
  if (isPng(contents)) return decodePng(contents, name);
  if (isJpeg(contents)) return decodeJpeg(contents, name);
  logDamagedPicture(name, "neither PNG nor JPEG");
  return std::nullopt;
}

std::optional<Size> measureImage(std::string_view contents, std::string_view name) {
  if (isPng(contents)) return measurePng(contents, name);
  if (isJpeg(contents)) {
    // A JPEG that could not be measured falls through to a full decode, which logs the reason if
    // it fails too.
    if (const std::optional<Size> size = measureJpeg(contents)) return size;
  }
  const std::optional<Image> image = decodeImage(contents, name);
  return image ? std::optional(image->size()) : std::nullopt;
}

}  // namespace engine
