#include "platform/engine/render/renderer.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/engine/base/service.h"
#include "platform/engine/render/driver_clock.h"
#include "platform/engine/render/pipeline.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/scene/director.h"

namespace engine {
namespace {

/// A software renderer keeps the GL context's copies of the pictures in the C library's memory, in blocks of a
/// megabyte or more, which the library would keep in the main thread's pool once they are deleted, under a size that
/// it raises as it goes. Fixed, blocks that large have pages of their own, which go back to the system when freed.
void giveLargeBlocksPagesOfTheirOwn() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

constexpr Color4 opaqueBlack{0, 0, 0, 255};

int whole(float value) { return static_cast<int>(std::lround(value)); }

void setFilter(bool smooth) {
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
  }
}

/// Leaves the new texture bound. Without `pixels`, what it holds is undefined until drawn over.
GLuint makeTexture(int width, int height, const std::uint8_t* pixels, bool smooth) {
  const DriverClock::Inside driver;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, side, GL_CLAMP_TO_EDGE);
  }
  setFilter(smooth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

}  // namespace

/// Runs `paint` with a framebuffer of `size`, and answers what it drew inside `part`, whole pixels counted from the top
/// left; all of it when there is no `part`. `paint` is told whether the framebuffer has a stencil.
template <class Paint>
Image Renderer::paintOffScreen(Size size, std::optional<Rect> part, Paint paint) {
  const auto side = [](float length) {
    return length > 0 ? static_cast<int>(std::min<float>(length, Image::maxSide)) : 0;
  };
  const int width = side(size.width), height = side(size.height);
  const Rect read = part ? part->intersection({{}, {static_cast<float>(width), static_cast<float>(height)}})
                         : Rect{{}, {static_cast<float>(width), static_cast<float>(height)}};
  Image image = Image::blank(whole(read.size.width), whole(read.size.height));
  if (image.bytes.empty()) return image;

  GLint previous = 0;
  {
    const DriverClock::Inside driver;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const CaptureTarget& target = captureTarget(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  }
  {
    // A picture that is still to be read is read here: what is painted off the screen is kept as it is.
    const bool wasOffScreen = std::exchange(offScreen_, true);
    paint(Size{static_cast<float>(width), static_cast<float>(height)}, target_->hasStencil);
    offScreen_ = wasOffScreen;
  }
  {
    const DriverClock::Inside driver;
    glReadPixels(whole(read.minX()), height - whole(read.maxY()), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  }

  // GL reads the bottom row first.
  const std::size_t row = image.offsetOf(0, 1);
  std::vector<std::uint8_t> kept(row);
  for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* const upper = image.bytes.data() + image.offsetOf(0, top);
    std::uint8_t* const lower = image.bytes.data() + image.offsetOf(0, bottom);
    std::memcpy(kept.data(), upper, row);
    std::memcpy(upper, lower, row);
    std::memcpy(lower, kept.data(), row);
  }
  return image;
}

// Making a framebuffer's memory anew for each capture costs more than drawing a part of it.
const Renderer::CaptureTarget& Renderer::captureTarget(int width, int height) {
  if (target_ && target_->width == width && target_->height == height) return *target_;
  if (target_) {
    glDeleteFramebuffers(1, &target_->framebuffer);
    glDeleteTextures(1, &target_->texture);
    glDeleteRenderbuffers(1, &target_->stencil);
  }
  CaptureTarget& target = target_.emplace(CaptureTarget{.width = width, .height = height});
  target.texture = makeTexture(width, height, nullptr, false);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
  glGenRenderbuffers(1, &target.stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, target.stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.stencil);
  target.hasStencil = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Without one, a capture of parts draws all around them.
  if (!target.hasStencil) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
  return target;
}

Renderer::Renderer() : white_(Texture::fromImage({1, 1, {255, 255, 255, 255}})) {
  giveLargeBlocksPagesOfTheirOwn();
  forgetContext();
}

Renderer::~Renderer() = default;

void Renderer::forgetContext() {
  pipeline_.reset();
  target_.reset();
  retiredTextures_ = std::make_shared<std::vector<unsigned>>();
}

void Renderer::drawFrame(float scale) {
  const Rect viewport = director().viewport();
  const Size world = winSize();
  begin(director().frameSize() * scale,
        {scale * viewport.size.width / world.width, 0, 0, scale * viewport.size.height / world.height,
         scale * viewport.minX(), scale * viewport.minY()},
        opaqueBlack);
  if (Scene* scene = director().shownScene()) scene->visit(*this, {});
  fill({}, {{}, world}, {.a = static_cast<std::uint8_t>(whole(director().fadeDarkness() * 255))});
  flush();
}

Image Renderer::captureFrame(float scale) {
  return paintOffScreen(director().frameSize() * scale, std::nullopt, [this, scale](Size, bool) { drawFrame(scale); });
}

Image Renderer::captureFrame(float scale, std::span<const Rect> parts) {
  std::optional<Rect> around;
  for (const Rect& part : parts) {
    if (part.empty()) continue;
    if (!around) {
      around = part;
      continue;
    }
    const Point low{std::min(around->minX(), part.minX()), std::min(around->minY(), part.minY())};
    const Point high{std::max(around->maxX(), part.maxX()), std::max(around->maxY(), part.maxY())};
    around = Rect{low, {high.x - low.x, high.y - low.y}};
  }
  if (!around) return {};
  const auto upward = [](const Rect& part, Size pixels) {
    return Rect{{part.minX(), pixels.height - part.maxY()}, part.size};
  };
  return paintOffScreen(director().frameSize() * scale, around, [&](Size pixels, bool stencil) {
    // As GL counts them, from the bottom. Drawing reaches the pixels around the parts, which are those of the
    // whole frame there; with a stencil, only those inside the parts.
    only_ = upward(*around, pixels);
    masks_.clear();
    if (stencil) {
      for (const Rect& part : parts) {
        if (!part.empty()) masks_.push_back(upward(part, pixels));
      }
    }
    drawFrame(scale);
    only_.reset();
    masks_.clear();
    const DriverClock::Inside driver;
    glDisable(GL_STENCIL_TEST);
  });
}

Image Renderer::capture(Node& node, Size size) {
  return paintOffScreen(size, std::nullopt, [&](Size pixels, bool) {
    begin(pixels, {}, {});
    node.visit(*this, {});
    flush();
  });
}

void Renderer::begin(Size pixels, const Affine& worldToPixels, Color4 ground) {
  const DriverClock::Inside driver;
  if (!pipeline_) pipeline_ = std::make_unique<Pipeline>();
  glDeleteTextures(static_cast<GLsizei>(retiredTextures_->size()), retiredTextures_->data());
  retiredTextures_->clear();

  worldToPixels_ = worldToPixels;
  clips_.assign(1, only_ ? only_->intersection({{}, pixels}) : Rect{{}, pixels});
  drawCalls_ = 0;
  applyClip();
  glViewport(0, 0, whole(pixels.width), whole(pixels.height));
  glClearColor(ground.r / 255.f, ground.g / 255.f, ground.b / 255.f, ground.a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!masks_.empty()) {
    // The stencil is 1 inside the masks, set by clearing each, and drawing passes only there.
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glClearStencil(1);
    for (const Rect& mask : masks_) {
      const int left = whole(mask.minX()), bottom = whole(mask.minY());
      glScissor(left, bottom, whole(mask.maxX()) - left, whole(mask.maxY()) - bottom);
      glClear(GL_STENCIL_BUFFER_BIT);
    }
    glClearStencil(0);
    applyClip();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  }
  pipeline_->begin(Affine{2 / pixels.width, 0, 0, 2 / pixels.height, -1, -1} * worldToPixels);
}

bool Renderer::prepare(Node& node, double seconds, double ownSeconds) {
  if (!pipeline_) return true;
  const auto duration = [](double within) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(within));
  };
  // The frame's own work before it counts against the same share, so that a frame that was busy already paints less.
  const auto ownBefore = duration(director().ownSecondsThisFrame());
  const auto start = std::chrono::steady_clock::now();
  preparing_ = Preparation{.start = start - ownBefore,
                           .end = start + duration(seconds),
                           .driverBefore = DriverClock::total(),
                           .ownWork = duration(ownSeconds),
                           .mustFit = seconds <= 0};
  // As the node will be shown, which it may not be yet.
  const bool visible = node.visible();
  node.Node::setVisible(true);
  node.visit(*this, {});
  node.Node::setVisible(visible);
  const Preparation done = *std::exchange(preparing_, std::nullopt);
  textureCache().decodeAsync(done.undecoded);
  return done.done;
}

// A copy is let in when the time that copies and paintings of its size have taken so far says that it fits, both in
// all and in the game's own work. What painting needs first, as a text's new glyphs, costs what it costs rather than
// what its size would say: it is done first, as far as the share goes and timed as it goes, and goes on in the next
// call where the share ends; the first copy of a call has it all done.
void Renderer::prepareTexture(const Texture& texture) {
  const Texture::Upload& copy = texture.upload_;
  if (!copy.retired.expired() && !copy.stale) return;
  if (texture.awaitsDecoding()) {
    preparing_->done = false;
    return preparing_->undecoded.push_back(&texture);
  }
  const double bytes = texture.size().width * texture.size().height * Image::bytesPerPixel;
  const bool paints = !texture.image_ || texture.paintedAgain_;
  const auto ownSince = [this](std::chrono::steady_clock::time_point now, std::chrono::steady_clock::duration driver) {
    return (now - preparing_->start) - (driver - preparing_->driverBefore);
  };
  if (paints) {
    auto until = std::chrono::steady_clock::time_point::max();
    if (preparing_->mustFit) {
      const auto now = std::chrono::steady_clock::now();
      const auto ownLeft = preparing_->ownWork - ownSince(now, DriverClock::total());
      until = std::min(preparing_->end, now + ownLeft);
      if (now >= until) {
        preparing_->done = false;
        return;
      }
    }
    if (!texture.ready(until)) {
      preparing_->done = false;
      return;
    }
  }
  const auto start = std::chrono::steady_clock::now();
  const auto driverBefore = DriverClock::total();
  const auto ownSoFar = ownSince(start, driverBefore);
  const auto expectedOwn = std::chrono::duration<double>(paints ? bytes * paintSecondsPerByte_ : 0);
  const auto expected = std::chrono::duration<double>(bytes * secondsPerByte_) + expectedOwn;
  if (preparing_->mustFit && (start + expected > preparing_->end || ownSoFar + expectedOwn > preparing_->ownWork)) {
    preparing_->done = false;
    return;
  }
  preparing_->mustFit = true;
  upload(texture);
  if (bytes <= 0) return;
  const auto all = std::chrono::steady_clock::now() - start;
  const auto driver = DriverClock::total() - driverBefore;
  const auto average = [bytes](double& perByte, std::chrono::duration<double> took) {
    perByte += (took.count() / bytes - perByte) / 8;
  };
  average(secondsPerByte_, driver);
  if (paints) average(paintSecondsPerByte_, all - driver);
}

void Renderer::awaitPicture() {
  if (preparing_) preparing_->done = false;
}

void Renderer::draw(const Texture& texture, const Quad& quad, Shading shading) {
  if (preparing_) return prepareTexture(texture);
  // Its place stays empty until a decoder thread has read it, rather than the frame waiting for the file.
  if (texture.unread() && !offScreen_) return textureCache().decodeAsync(texture);
  const unsigned id = upload(texture);
  if (id != batchTexture_ || shading != batchShading_ || batch_.size() == Pipeline::maxQuads) {
    flush();
    batchTexture_ = id;
    batchShading_ = shading;
  }
  batch_.push_back(quad);
}

void Renderer::fill(const Affine& world, const Rect& area, Color4 color) {
  if (color.a > 0) draw(*white_, makeQuad(world, area, {}, Tint::of(color.rgb(), color.a)));
}

void Renderer::flush() {
  if (!batch_.empty() && !clips_.back().empty()) {
    const DriverClock::Inside driver;
    pipeline_->draw(batch_, batchTexture_, batchShading_);
    ++drawCalls_;
  }
  batch_.clear();
}

unsigned Renderer::upload(const Texture& texture) {
  Texture::Upload& upload = texture.upload_;
  if (upload.retired.expired()) {
    const Image& image = texture.image();
    upload = {.id = makeTexture(image.width, image.height, image.bytes.data(), texture.smooth()),
              .smooth = texture.smooth(),
              .retired = retiredTextures_};
    if (std::optional<Image> copied = texture.dropImage()) textureCache().letGo(std::move(*copied));
  } else if (upload.stale) {
    upload.stale = false;
    if (upload.id == batchTexture_) flush();
    const Image& image = texture.image();
    const DriverClock::Inside driver;
    glBindTexture(GL_TEXTURE_2D, upload.id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
  }
  if (upload.smooth != texture.smooth()) {
    upload.smooth = texture.smooth();
    const DriverClock::Inside driver;
    glBindTexture(GL_TEXTURE_2D, upload.id);
    setFilter(upload.smooth);
  }
  return upload.id;
}

void Renderer::pushClip(const Rect& worldArea) {
  if (preparing_) return;
  flush();
  clips_.push_back(clips_.back().intersection(worldToPixels_.apply(worldArea)));
  applyClip();
}

void Renderer::popClip() {
  if (preparing_) return;
  flush();
  clips_.pop_back();
  applyClip();
}

void Renderer::applyClip() {
  const DriverClock::Inside driver;
  if (clips_.size() == 1 && !only_) return glDisable(GL_SCISSOR_TEST);
  const Rect clip = clips_.back().empty() ? Rect() : clips_.back();
  const int left = whole(clip.minX());
  const int bottom = whole(clip.minY());
  glEnable(GL_SCISSOR_TEST);
  glScissor(left, bottom, whole(clip.maxX()) - left, whole(clip.maxY()) - bottom);
}

Renderer& renderer() { return service<Renderer>(); }

}  // namespace engine
