#include "platform/engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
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

/// Leaves the new texture bound.
GLuint makeTexture(const Image& image, bool smooth) {
  const DriverClock::Inside driver;
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, side, GL_CLAMP_TO_EDGE);
  }
  setFilter(smooth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
  return texture;
}

/// Runs `paint` with a framebuffer of its own, and answers what it drew.
template <class Paint>
Image paintOffScreen(Size size, Paint paint) {
  const auto side = [](float length) {
    return length > 0 ? static_cast<int>(std::min<float>(length, Image::maxSide)) : 0;
  };
  Image bottomUp = Image::blank(side(size.width), side(size.height));
  if (bottomUp.bytes.empty()) return bottomUp;

  GLint previous = 0;
  GLuint target = 0;
  GLuint framebuffer = 0;
  {
    const DriverClock::Inside driver;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    target = makeTexture(bottomUp, false);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
  }

  paint(bottomUp.size());
  {
    const DriverClock::Inside driver;
    glReadPixels(0, 0, bottomUp.width, bottomUp.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.bytes.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &target);
  }

  Image upright = Image::blank(bottomUp.width, bottomUp.height);
  for (int y = 0; y < upright.height; ++y) {
    std::copy_n(&bottomUp.bytes[bottomUp.offsetOf(0, upright.height - 1 - y)], upright.offsetOf(0, 1),
                &upright.bytes[upright.offsetOf(0, y)]);
  }
  return upright;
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
  return paintOffScreen(director().frameSize() * scale, [this, scale](Size) { drawFrame(scale); });
}

Image Renderer::capture(Node& node, Size size) {
  return paintOffScreen(size, [&](Size pixels) {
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
  clips_.assign(1, Rect{{}, pixels});
  drawCalls_ = 0;
  applyClip();
  glViewport(0, 0, whole(pixels.width), whole(pixels.height));
  glClearColor(ground.r / 255.f, ground.g / 255.f, ground.b / 255.f, ground.a / 255.f);
  glClear(GL_COLOR_BUFFER_BIT);
  pipeline_->begin(Affine{2 / pixels.width, 0, 0, 2 / pixels.height, -1, -1} * worldToPixels);
}

bool Renderer::prepare(Node& node, double seconds, double ownSeconds) {
  if (!pipeline_) return true;
  const auto duration = [](double within) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(within));
  };
  const auto start = std::chrono::steady_clock::now();
  preparing_ = Preparation{.start = start,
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
// all and in the game's own work.
void Renderer::prepareTexture(const Texture& texture) {
  const Texture::Upload& copy = texture.upload_;
  if (!copy.retired.expired() && !copy.stale) return;
  if (texture.awaitsDecoding()) {
    preparing_->done = false;
    return preparing_->undecoded.push_back(&texture);
  }
  const double bytes = texture.size().width * texture.size().height * Image::bytesPerPixel;
  const bool paints = !texture.image_ || texture.paintedAgain_;
  const auto start = std::chrono::steady_clock::now();
  const auto driverBefore = DriverClock::total();
  const auto ownSoFar = (start - preparing_->start) - (driverBefore - preparing_->driverBefore);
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
    upload = {
        .id = makeTexture(texture.image(), texture.smooth()), .smooth = texture.smooth(), .retired = retiredTextures_};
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
  if (clips_.size() == 1) return glDisable(GL_SCISSOR_TEST);
  const Rect clip = clips_.back().empty() ? Rect() : clips_.back();
  const int left = whole(clip.minX());
  const int bottom = whole(clip.minY());
  glEnable(GL_SCISSOR_TEST);
  glScissor(left, bottom, whole(clip.maxX()) - left, whole(clip.maxY()) - bottom);
}

Renderer& renderer() { return service<Renderer>(); }

}  // namespace engine
