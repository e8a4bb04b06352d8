/*
 * Makes a texture's pixels on demand, from a given image, a painter or a picture file, and tracks
 * whether they are still needed on the CPU side. The factories differ mainly in the painter they
 * install, which `image` runs when there are no pixels or a repaint is due. The renderer then
 * copies the pixels and calls `dropImage`; decoder results come in through `takePixels`.
 */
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
  // Holds its own copies of the path and contents, as both are moved into `source_` below.
  auto painter = [path, contents, size](Image& image) {
    std::optional<Image> decoded = decodeImage(*contents, path);
    image = decoded ? std::move(*decoded) : Image::blank(static_cast<int>(size.width), static_cast<int>(size.height));
  };
  auto texture = std::make_shared<Texture>(size, std::move(painter), std::move(decoded), std::string());
  texture->source_ = std::make_unique<Source>(Source{std::move(path), std::move(contents)});
  return texture;
}

TexturePtr Texture::unreadFile(std::string path, Size size, FileReader readInPlace) {
  auto texture = std::make_shared<Texture>(size, nullptr, std::nullopt, std::string());
  texture->source_ = std::make_unique<Source>(Source{std::move(path)});
  texture->unread_ = true;
  // The painter is the texture's own, and goes with it.
  texture->painter_ = [self = texture.get(), readInPlace = std::move(readInPlace)](Image& image) {
    // `self` is a plain pointer because a shared one, held by the texture's own painter, would
    // keep the texture alive for good.
    Source& source = *self->source_;
    if (!source.fileContents) {
      if (std::optional<std::string> read = readInPlace(source.name)) {
        source.fileContents = std::make_shared<const std::string>(std::move(*read));
      }
    }
    std::optional<Image> decoded = source.fileContents ? decodeImage(*source.fileContents, source.name) : std::nullopt;
    const Size size = self->size_;
    // A file whose picture is missing, undecodable or of another size gives a blank one, so the
    // pixels always match `size_`.
    image = decoded && decoded->size() == size
                ? std::move(*decoded)
                : Image::blank(static_cast<int>(size.width), static_cast<int>(size.height));
  };
  return texture;
}

Texture::Texture(Size size, Painter painter, std::optional<Image> image, std::string name)
    : source_(name.empty() ? nullptr : std::make_unique<Source>(Source{std::move(name)})),
      size_(size),
      painter_(std::move(painter)),
      image_(std::move(image)) {}

Texture::~Texture() {
  // No GL call here: the id is queued, and the renderer deletes it when it next begins a frame.
  // After `forgetContext` the lock fails, so an id from the lost context is never deleted in the
  // new one.
  if (const auto retired = upload_.retired.lock()) retired->push_back(upload_.id);
}

const std::string& Texture::name() const {
  static const std::string none;
  return source_ ? source_->name : none;
}

const std::shared_ptr<const std::string>& Texture::fileContents() const {
  static const std::shared_ptr<const std::string> none;
  return source_ ? source_->fileContents : none;
}

const Image& Texture::image() const {
  if (!image_ || std::exchange(paintedAgain_, false)) painter_(image_ ? *image_ : image_.emplace());
  return *image_;
}

// `unread_` stays set after reading; a lost context makes this true again once the pixels were
// dropped.
bool Texture::awaitsDecoding() const { return (fileContents() || unread_) && !image_ && upload_.retired.expired(); }

void Texture::takePixels(Image image) const {
  if (awaitsDecoding() && image.size() == size_) image_ = std::move(image);
}

void Texture::takePixels(Image image, std::shared_ptr<const std::string> contents) const {
  if (!unread()) return takePixels(std::move(image));
  source_->fileContents = std::move(contents);
  image_ = std::move(image);
}

void Texture::repaint() {
  if (!painter_) return;
  keepsPixels_ = true;
  paintedAgain_ = true;
  upload_.stale = true;
}

std::optional<Image> Texture::dropImage() const {
  if (!painter_ || keepsPixels_) return std::nullopt;
  // Moving out alone would leave `image_` engaged but hollow, and `image` would not paint again.
  return std::exchange(image_, std::nullopt);
}

}  // namespace engine
