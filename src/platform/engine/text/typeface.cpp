#include "platform/engine/text/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/engine/base/log.h"

namespace engine {
namespace {

/// Bounds the measures that a hostile font can claim, in multiples of its size.
constexpr float maxEms = 4;

/// The room for rendered glyphs: a few thousand of the usual sizes.
constexpr std::size_t coverageKept = 4 << 20;
constexpr std::size_t glyphsKept = 8192;
constexpr std::size_t slotCount = 2 * glyphsKept;  // a power of two
constexpr std::uint32_t vacant = ~std::uint32_t{0};
/// A size that texts use, for the hinter's first look.
constexpr int defaultSize = 20;

std::size_t slotOf(std::uint64_t key) { return (key * 0x9E3779B97F4A7C15ull >> 32) & (slotCount - 1); }

/// White at this coverage is the same byte four times over. Where glyphs overlap, the stronger one counts.
void blit(const std::uint8_t* rows, int width, int height, Image& image, int left, int top) {
  const int firstX = std::max(left, 0);
  const int endX = std::min(left + width, image.width);
  const int endY = std::min(top + height, image.height);
  if (firstX >= endX) return;
  for (int y = std::max(top, 0); y < endY; ++y) {
    const std::uint8_t* coverage = rows + (y - top) * width + (firstX - left);
    std::uint8_t* pixel = &image.bytes[image.offsetOf(firstX, y)];
    for (int x = firstX; x < endX; ++x, ++coverage, pixel += Image::bytesPerPixel) {
      if (*coverage > *pixel) std::memset(pixel, *coverage, Image::bytesPerPixel);
    }
  }
}

}  // namespace

std::shared_ptr<Typeface> Typeface::open(const std::filesystem::path& path) {
  auto typeface = std::make_shared<Typeface>();
  const bool opened = FT_Init_FreeType(&typeface->library_) == 0 &&
                      FT_New_Face(typeface->library_, path.c_str(), 0, &typeface->face_) == 0;
  if (opened && FT_IS_SCALABLE(typeface->face_) && typeface->face_->units_per_EM > 0) {
    typeface->rendered_.reserve(glyphsKept);
    typeface->coverage_.reserve(coverageKept);
    typeface->slots_.assign(slotCount, vacant);
    typeface->prepareHinting();
    return typeface;
  }
  logLine("cannot read the font {}", path.string());
  return nullptr;
}

Typeface::~Typeface() { FT_Done_FreeType(library_); }

// The hinter looks over every glyph of a face, and the measures of a script over some of its glyphs, the first time
// that it shapes one: for a face of Chinese that is a millisecond or two, which the thread that opens fonts ahead
// takes rather than the frame that first paints a character of it.
void Typeface::prepareHinting() {
  constexpr char32_t samples[] = {U'o', U'\u4E2D', U'\uFF1A'};
  for (const char32_t sample : samples) {
    if (const unsigned glyph = glyphIndex(sample)) render(glyph, defaultSize);
  }
}

unsigned Typeface::glyphIndex(char32_t character) const { return FT_Get_Char_Index(face_, character); }

float Typeface::toPixels(long fontUnits, int size) const {
  const float ems = static_cast<float>(fontUnits) / face_->units_per_EM;
  return std::clamp(ems, 0.f, maxEms) * static_cast<float>(size);
}

int Typeface::ascent(int size) const { return static_cast<int>(std::ceil(toPixels(face_->ascender, size))); }

int Typeface::descent(int size) const { return static_cast<int>(std::ceil(toPixels(-face_->descender, size))); }

int Typeface::advance(unsigned glyph, int size) const {
  FT_Fixed fontUnits = 0;
  FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &fontUnits);
  return static_cast<int>(std::lround(toPixels(fontUnits, size)));
}

void Typeface::paint(unsigned glyph, int size, Image& image, int x, int baseline) {
  if (const Rendered* shape = rendered(glyph, size, &image, x, baseline)) {
    blit(coverage_.data() + shape->offset, shape->width, shape->rows, image, x + shape->left, baseline - shape->top);
  }
}

namespace {

std::uint64_t keyOf(unsigned glyph, int size) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size)) << 32) | glyph;
}

}  // namespace

bool Typeface::holds(unsigned glyph, int size) const { return slots_[slotFor(keyOf(glyph, size))] != vacant; }

void Typeface::keep(unsigned glyph, int size) { rendered(glyph, size, nullptr, 0, 0); }

std::size_t Typeface::slotFor(std::uint64_t key) const {
  std::size_t slot = slotOf(key);
  while (slots_[slot] != vacant && rendered_[slots_[slot]].key != key) slot = (slot + 1) & (slotCount - 1);
  return slot;
}

const Typeface::Rendered* Typeface::rendered(unsigned glyph, int size, Image* image, int x, int baseline) {
  const std::uint64_t key = keyOf(glyph, size);
  std::size_t slot = slotFor(key);
  if (slots_[slot] != vacant) {
    const Rendered& kept = rendered_[slots_[slot]];
    return kept.width > 0 ? &kept : nullptr;
  }

  const bool drawn = render(glyph, size);
  const FT_Bitmap& bitmap = face_->glyph->bitmap;
  const std::size_t bytes = drawn ? static_cast<std::size_t>(bitmap.width) * bitmap.rows : 0;
  if (bytes > coverageKept) {
    if (image) {
      blit(bitmap.buffer, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), *image,
           x + face_->glyph->bitmap_left, baseline - face_->glyph->bitmap_top);
    }
    return nullptr;
  }
  if (rendered_.size() == glyphsKept || coverage_.size() + bytes > coverageKept) {
    forgetRendered();
    slot = slotFor(key);
  }
  Rendered shape{.key = key, .offset = coverage_.size()};
  if (drawn) {
    shape.left = face_->glyph->bitmap_left;
    shape.top = face_->glyph->bitmap_top;
    shape.width = static_cast<int>(bitmap.width);
    shape.rows = static_cast<int>(bitmap.rows);
    coverage_.resize(coverage_.size() + bytes);
    for (int y = 0; y < shape.rows; ++y) {
      std::memcpy(coverage_.data() + shape.offset + static_cast<std::size_t>(y) * bitmap.width,
                  bitmap.buffer + y * bitmap.pitch, bitmap.width);
    }
  }
  slots_[slot] = static_cast<std::uint32_t>(rendered_.size());
  rendered_.push_back(shape);
  return shape.width > 0 ? &rendered_.back() : nullptr;
}

void Typeface::forgetRendered() {
  rendered_.clear();
  coverage_.clear();
  std::ranges::fill(slots_, vacant);
}

bool Typeface::render(unsigned glyph, int size) {
  if (size != currentSize_ && FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size)) != 0) return false;
  currentSize_ = size;
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;

  FT_GlyphSlot slot = face_->glyph;
  const float maxSide = maxEms * static_cast<float>(size);
  if (static_cast<float>(std::max(slot->bitmap.width, slot->bitmap.rows)) > maxSide) return false;
  return FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) == 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
}

}  // namespace engine
