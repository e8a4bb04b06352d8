#include "platform/engine/render/texture_cache.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/engine/base/log.h"
#include "platform/engine/base/object.h"
#include "platform/engine/base/service.h"
#include "platform/engine/render/image_formats.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/scheduler.h"

namespace engine {
namespace {

/// The texture keeps the file's contents, which are small, and not its pixels: many are never drawn, and a drawn one's
/// live in the GL context. `decoded` saves the first decoding.
TexturePtr makeFileTexture(std::string path, std::string contents, Size size, std::optional<Image> decoded) {
  auto painter = [path, contents = std::move(contents), size](Image& image) {
    std::optional<Image> decoded = decodeImage(contents, path);
    image = decoded ? std::move(*decoded) : Image::blank(static_cast<int>(size.width), static_cast<int>(size.height));
  };
  return std::make_shared<Texture>(size, std::move(painter), std::move(decoded), std::move(path));
}

std::optional<std::string> readPicture(std::string_view path) {
  std::optional<std::string> contents = files::read(path);
  if (!contents) reportMissing("picture", path);
  return contents;
}

TexturePtr decodeFile(std::string path, std::string contents) {
  std::optional<Image> image = decodeImage(contents, path);
  if (!image) return nullptr;
  const Size size = image->size();
  return makeFileTexture(std::move(path), std::move(contents), size, std::move(image));
}

TexturePtr decodeFile(const std::string& path) {
  std::optional<std::string> contents = readPicture(path);
  return contents ? decodeFile(path, std::move(*contents)) : nullptr;
}

}  // namespace

/// One thread that decodes the files asked for, in order. Completions never leave the main thread.
class TextureCache::Loader : public Object {
 public:
  explicit Loader(TextureCache& cache) : cache_(cache) {}

  void request(std::string_view path, Completion done) {
    completions_.push_back(std::move(done));
    const std::scoped_lock lock(mutex_);
    paths_.emplace_back(path);
    ++undecoded_;
    wake_.notify_one();
  }

  bool busy() const { return undecoded_ > 0; }

 private:
  void work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, stop, [this] { return !paths_.empty(); }) && !stop.stop_requested()) {
      const std::string path = std::move(paths_.front());
      paths_.pop_front();
      lock.unlock();
      mainThread_.post([this, life = life_, texture = decodeFile(path)]() mutable {
        if (life.alive()) complete(std::move(texture));
      });
      --undecoded_;
      lock.lock();
    }
  }

  void complete(TexturePtr texture) {
    const Completion done = std::move(completions_.front());
    completions_.pop_front();
    if (texture) texture = cache_.keep(std::move(texture));
    if (done) done(std::move(texture));
  }

  TextureCache& cache_;
  const Life life_ = life();
  const MainThreadQueue mainThread_ = scheduler().mainThread();
  std::deque<Completion> completions_;

  std::atomic<int> undecoded_ = 0;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::string> paths_;
  std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};  // last, so that it ends first
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TexturePtr TextureCache::load(std::string_view path) {
  if (TexturePtr held = find(path)) return held;
  std::optional<std::string> contents = readPicture(path);
  if (!contents) return nullptr;
  // Only a PNG tells its size without being decoded; any other picture keeps the decoding that measured it.
  if (!isPng(*contents)) {
    TexturePtr texture = decodeFile(std::string(path), std::move(*contents));
    return texture ? keep(std::move(texture)) : nullptr;
  }
  const std::optional<Size> size = measureImage(*contents, path);
  return size ? keep(makeFileTexture(std::string(path), std::move(*contents), *size, std::nullopt)) : nullptr;
}

void TextureCache::loadInBackground(std::string_view path, Completion done) {
  if (TexturePtr held = find(path)) {
    if (done) scheduler().mainThread().post([held, done = std::move(done)] { done(held); });
    return;
  }
  if (!loader_) {
    loader_ = std::make_unique<Loader>(*this);
    // The thread reads through the search paths, so it has to end before they do.
    beforeShutDown([this] { loader_.reset(); });
  }
  loader_->request(path, std::move(done));
}

bool TextureCache::isDecoding() const { return loader_ && loader_->busy(); }

bool TextureCache::exists(std::string_view path) const { return textures_.contains(path) || files::exists(path); }

TexturePtr TextureCache::find(std::string_view key) const {
  const auto found = textures_.find(key);
  return found == textures_.end() ? nullptr : found->second;
}

TexturePtr TextureCache::add(std::string_view key, Image image) {
  return keep(Texture::fromImage(std::move(image), std::string(key)));
}

TexturePtr TextureCache::keep(TexturePtr texture) { return textures_.emplace(texture->name(), texture).first->second; }

void TextureCache::dropUnused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::logContents() const {
  float bytes = 0;
  for (const auto& [key, texture] : textures_) {
    const Size size = texture->size();
    logLine("texture {}: {} x {}, {} users", key, size.width, size.height, texture.use_count() - 1);
    bytes += size.width * size.height * Image::bytesPerPixel;
  }
  logLine("{} textures, {:.0f} kB", textures_.size(), bytes / 1024);
}

TextureCache& textureCache() { return service<TextureCache>(); }

}  // namespace engine
