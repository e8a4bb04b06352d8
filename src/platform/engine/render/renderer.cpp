#include "platform/engine/render/renderer.h"

#include <GLES2/gl2.h>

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

/// Runs `paint` with a framebuffer of its own of `size`, and answers what it drew inside `part`, whole pixels counted
/// from the top left; all of it when there is no `part`.
template <class Paint>
Image paintOffScreen(Size size, std::optional<Rect> part, Paint paint) {
  const auto side = [](float length) {
    return length > 0 ? static_cast<int>(std::min<float>(length, Image::maxSide)) : 0;
  };
  const int width = side(size.width), height = side(size.height);
  const Rect read = part ? part->intersection({{}, {static_cast<float>(width), static_cast<float>(height)}})
                         : Rect{{}, {static_cast<float>(width), static_cast<float>(height)}};
  Image image = Image::blank(whole(read.size.width), whole(read.size.height));
  if (image.bytes.empty()) return image;

  GLint previous = 0;
  GLuint target = 0;
  GLuint framebuffer = 0;
  {
    const DriverClock::Inside driver;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    target = makeTexture(width, height, nullptr, false);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
  }

  paint(Size{static_cast<float>(width), static_cast<float>(height)});
  {
    const DriverClock::Inside driver;
    glReadPixels(whole(read.minX()), height - whole(read.maxY()), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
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

}  // namespace

Renderer::Renderer() : white_(Texture::fromImage({1, 1, {255, 255, 255, 255}})) { forgetContext(); }

Renderer::~Renderer() = default;

void Renderer::forgetContext() {
  pipeline_.reset();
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
  return paintOffScreen(director().frameSize() * scale, std::nullopt, [this, scale](Size) { drawFrame(scale); });
}

Image Renderer::captureFrame(float scale, const Rect& part) {
  if (part.empty()) return {};
  return paintOffScreen(director().frameSize() * scale, part, [&](Size pixels) {
    // As GL counts it, from the bottom; the same pixels as in the whole frame, and no others.
    only_ = Rect{{part.minX(), pixels.height - part.maxY()}, part.size};
    drawFrame(scale);
    only_.reset();
  });
}

Image Renderer::capture(Node& node, Size size) {
  return paintOffScreen(size, std::nullopt, [&](Size pixels) {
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
  pipeline_->begin(Affine{2 / pixels.width, 0, 0, 2 / pixels.height, -1, -1} * worldToPixels);
}

bool Renderer::prepare(Node& node, double seconds) {
  if (!pipeline_) return true;
  const auto budget =
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
  preparing_ = Preparation{.end = std::chrono::steady_clock::now() + budget, .mustFit = seconds <= 0};
  // As the node will be shown, which it may not be yet.
  const bool visible = node.visible();
  node.Node::setVisible(true);
  node.visit(*this, {});
  node.Node::setVisible(visible);
  return std::exchange(preparing_, std::nullopt)->done;
}

// A copy is let in when the time that copies of its size have taken so far says that it fits.
void Renderer::prepareTexture(const Texture& texture) {
  const Texture::Upload& copy = texture.upload_;
  if (!copy.retired.expired() && !copy.stale) return;
  if (texture.awaitsDecoding()) {
    preparing_->done = false;
    return textureCache().decodeAsync(texture);
  }
  const double bytes = texture.size().width * texture.size().height * Image::bytesPerPixel;
  const auto start = std::chrono::steady_clock::now();
  const auto expected = std::chrono::duration<double>(bytes * secondsPerByte_);
  if (preparing_->mustFit && start + expected > preparing_->end) {
    preparing_->done = false;
    return;
  }
  preparing_->mustFit = true;
  upload(texture);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (bytes > 0) secondsPerByte_ += (seconds / bytes - secondsPerByte_) / 8;
}

void Renderer::draw(const Texture& texture, const Quad& quad, Shading shading) {
  if (preparing_) return prepareTexture(texture);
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
    texture.dropImage();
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
