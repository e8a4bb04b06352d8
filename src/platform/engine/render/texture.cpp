#include "platform/engine/render/texture.h"

#include <utility>

namespace engine {

TexturePtr Texture::fromImage(Image image, std::string name) {
  const Size size = image.size();
  return std::make_shared<Texture>(size, nullptr, std::move(image), std::move(name));
}

TexturePtr Texture::fromPainter(Size size, Painter painter, std::string name) {
  return std::make_shared<Texture>(size, std::move(painter), std::nullopt, std::move(name));
}

TexturePtr Texture::fromFile(std::string path, std::shared_ptr<const std::string> contents, Size size,
                             std::optional<Image> decoded) {
  auto painter = [path, contents, size](Image& image) {
    std::optional<Image> decoded = decodeImage(*contents, path);
    image = decoded ? std::move(*decoded) : Image::blank(static_cast<int>(size.width), static_cast<int>(size.height));
  };
  auto texture = std::make_shared<Texture>(size, std::move(painter), std::move(decoded), std::move(path));
  texture->fileContents_ = std::move(contents);
  return texture;
}

Texture::Texture(Size size, Painter painter, std::optional<Image> image, std::string name)
    : name_(std::move(name)), size_(size), painter_(std::move(painter)), image_(std::move(image)) {}

Texture::~Texture() {
  if (const auto retired = upload_.retired.lock()) retired->push_back(upload_.id);
}

const Image& Texture::image() const {
  if (!image_ || std::exchange(paintedAgain_, false)) painter_(image_ ? *image_ : image_.emplace());
  return *image_;
}

bool Texture::awaitsDecoding() const { return fileContents_ && !image_ && upload_.retired.expired(); }

void Texture::takePixels(Image image) const {
  if (awaitsDecoding() && image.size() == size_) image_ = std::move(image);
}

void Texture::repaint() {
  if (!painter_) return;
  keepsPixels_ = true;
  paintedAgain_ = true;
  upload_.stale = true;
}

void Texture::dropImage() const {
  if (painter_ && !keepsPixels_) image_.reset();
}

}  // namespace engine
