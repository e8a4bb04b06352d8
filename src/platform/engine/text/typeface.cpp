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

/// What the rendered glyphs may hold before they are all let go: a few thousand of the usual sizes.
constexpr std::size_t renderedBytesKept = 4 << 20;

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
  if (opened && FT_IS_SCALABLE(typeface->face_) && typeface->face_->units_per_EM > 0) return typeface;
  logLine("cannot read the font {}", path.string());
  return nullptr;
}

Typeface::~Typeface() { FT_Done_FreeType(library_); }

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
  const Rendered& shape = rendered(glyph, size);
  if (!shape.coverage.empty())
    blit(shape.coverage.data(), shape.width, shape.rows, image, x + shape.left, baseline - shape.top);
}

const Typeface::Rendered& Typeface::rendered(unsigned glyph, int size) {
  const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size)) << 32) | glyph;
  if (const auto found = rendered_.find(key); found != rendered_.end()) return found->second;
  if (renderedBytes_ > renderedBytesKept) {
    rendered_.clear();
    renderedBytes_ = 0;
  }
  Rendered shape = render(glyph, size);
  renderedBytes_ += sizeof(Rendered) + shape.coverage.size();
  return rendered_.emplace(key, std::move(shape)).first->second;
}

Typeface::Rendered Typeface::render(unsigned glyph, int size) {
  if (size != currentSize_ && FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(size)) != 0) return {};
  currentSize_ = size;
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};

  FT_GlyphSlot slot = face_->glyph;
  const float maxSide = maxEms * static_cast<float>(size);
  if (static_cast<float>(std::max(slot->bitmap.width, slot->bitmap.rows)) > maxSide) return {};
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return {};

  const FT_Bitmap& bitmap = slot->bitmap;
  Rendered shape{.left = slot->bitmap_left,
                 .top = slot->bitmap_top,
                 .width = static_cast<int>(bitmap.width),
                 .rows = static_cast<int>(bitmap.rows)};
  shape.coverage.resize(static_cast<std::size_t>(shape.width) * static_cast<std::size_t>(shape.rows));
  for (int y = 0; y < shape.rows; ++y) {
    std::memcpy(shape.coverage.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(shape.width),
                bitmap.buffer + y * bitmap.pitch, static_cast<std::size_t>(shape.width));
  }
  return shape;
}

}  // namespace engine
