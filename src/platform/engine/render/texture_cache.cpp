#include "platform/engine/render/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/base/log.h"
#include "platform/engine/base/object.h"
#include "platform/engine/base/service.h"
#include "platform/engine/render/image_formats.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scheduler.h"

namespace engine {
namespace {

std::optional<std::string> readPicture(std::string_view path) {
  std::optional<std::string> contents = files::read(path);
  if (!contents) reportMissing("picture", path);
  return contents;
}

/// The game's own work, from the start of the frame, up to which its start takes in decoded pictures: each one's
/// completion is a few microseconds here, and a loading scene's couple of hundred would fill a frame. The other work
/// that a frame shares out counts up to 1 ms from its start, as a step of preloading and the readying of a screen's
/// pictures do, and a part of a screen that waits to be shown is built in a frame that has spent no more than 0.4 ms
/// before it: this leaves those their room, with one completion's overrun to spare. The first of each frame is always
/// taken in, so that every picture comes in the end.
constexpr double ownSecondsForCompletions = 0.0003;

/// At most this many pictures are decoded at once, and one thread is always left to the main one.
unsigned decoderCount() { return std::clamp(std::thread::hardware_concurrency(), 2u, 4u) - 1; }

}  // namespace

/// A picture file that a decoder thread reads, and what it made of it.
struct TextureCache::Decoding {
  std::string path;
  /// Read by the decoder when the caller has none.
  std::shared_ptr<const std::string> contents;
  /// The texture that takes the pixels; none for a load, which keeps what it decoded.
  std::optional<std::weak_ptr<const Texture>> target;
  /// A file that is missing or empty is none to read, and not reported.
  bool mayBeMissing = false;
  std::optional<Image> image;
  /// The texture that a load made of the pixels while they waited for a frame to take them in.
  TexturePtr handedOver;
};

/// The pixels and the file of textures that nothing draws any more, to be freed elsewhere, and lines for the log that
/// are written there: a line is a call into the system, and the cache's contents are a few hundred.
struct TextureCache::Released {
  std::vector<Image> images;
  std::vector<std::shared_ptr<const std::string>> files;
  std::vector<std::string> lines;

  void take(const Texture& texture) {
    if (texture.image_) images.push_back(std::move(*std::exchange(texture.image_, std::nullopt)));
    if (texture.fileContents()) files.push_back(texture.fileContents());
  }
  bool empty() const { return images.empty() && files.empty() && lines.empty(); }
  void writeLines() {
    for (const std::string& line : std::exchange(lines, {})) writeLog(line);
  }
};

/// Threads that decode the files asked for. Completions never leave the main thread.
class TextureCache::Loader : public Object {
 public:
  using Request = std::pair<Decoding, Completion>;

  explicit Loader(TextureCache& cache) : cache_(cache) {
    for (unsigned i = 0; i < decoderCount(); ++i)
      threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }

  ~Loader() override {
    for (std::jthread& thread : threads_) thread.request_stop();
    threads_.clear();
    for (Released& released : released_) released.writeLines();
  }

  /// Asks for many at once. Waking a decoder is a call into the system that can cost the main thread its core on a
  /// busy device, so only idle ones are woken, and no more of them than there is work for.
  void request(std::vector<Request> batch) {
    if (batch.empty()) return;
    std::vector<std::pair<std::uint64_t, Decoding>> tickets;
    tickets.reserve(batch.size());
    for (auto& [decoding, done] : batch) {
      const std::uint64_t ticket = nextTicket_++;
      completions_.emplace(ticket, std::move(done));
      tickets.emplace_back(ticket, std::move(decoding));
    }
    const std::scoped_lock lock(mutex_);
    std::ranges::move(tickets, std::back_inserter(waiting_));
    undecoded_ += static_cast<int>(tickets.size());
    if (idle_ == 0) return;
    if (tickets.size() >= idle_) return wake_.notify_all();
    for (std::size_t i = 0; i < tickets.size(); ++i) wake_.notify_one();
  }

  bool busy() const { return undecoded_ > 0; }

  /// The pixels of a picture file that a decoder made for a load, and that wait for a frame to take them in: a load on
  /// the main thread makes its texture of them now rather than read the file again, and their completion comes in its
  /// turn with that texture. Only the main thread takes them out, and the decoders add behind them, so what is found
  /// stays where it is.
  Decoding* decodedFor(std::string_view path) {
    const std::scoped_lock lock(mutex_);
    for (auto& [ticket, decoding] : decoded_) {
      if (decoding.path == path && !decoding.target && decoding.image && decoding.contents) return &decoding;
    }
    return nullptr;
  }

  /// Memory that the main thread is done with: freeing a large picture is a call into the system that unmaps its
  /// pages, and dropping a scene's pictures at once took a frame of its own. An idle decoder lets it go.
  void release(Released released) {
    if (released.empty()) return;
    const std::scoped_lock lock(mutex_);
    released_.push_back(std::move(released));
    if (idle_ > 0) wake_.notify_one();
  }

  /// Gathers a frame's pixels to be freed, and hands them over at the start of the next.
  void letGo(Image image) {
    if (lettingGo_.empty()) {
      mainThread_.post([this, life = life_] {
        if (life.alive()) release({.images = std::exchange(lettingGo_, {})});
      });
    }
    lettingGo_.push_back(std::move(image));
  }

 private:
  void work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (waitForWork(lock, stop)) {
      if (waiting_.empty()) {
        std::deque<Released> released = std::exchange(released_, {});
        lock.unlock();
        for (Released& each : released) each.writeLines();
        released.clear();
        lock.lock();
        continue;
      }
      auto [ticket, decoding] = std::move(waiting_.front());
      waiting_.pop_front();
      lock.unlock();
      decode(decoding);
      lock.lock();
      decoded_.emplace_back(ticket, std::move(decoding));
      if (!takingIn_) {
        takingIn_ = true;
        postTakeIn();
      }
      // Only once it is queued, so that whoever waits for the decoders finds it there.
      --undecoded_;
    }
  }

  void postTakeIn() {
    mainThread_.post([this, life = life_] {
      if (life.alive()) takeIn();
    });
  }

  /// Completes what the decoders made, in the order they made it, until the frame has had its share; the rest waits
  /// for the next frame.
  void takeIn() {
    for (bool first = true;; first = false) {
      std::unique_lock lock(mutex_);
      if (decoded_.empty()) {
        takingIn_ = false;
        return;
      }
      if (!first && director().ownSecondsThisFrame() >= ownSecondsForCompletions) return postTakeIn();
      auto [ticket, decoding] = std::move(decoded_.front());
      decoded_.pop_front();
      lock.unlock();
      complete(ticket, std::move(decoding));
    }
  }

  bool waitForWork(std::unique_lock<std::mutex>& lock, const std::stop_token& stop) {
    ++idle_;
    const bool work = wake_.wait(lock, stop, [this] { return !waiting_.empty() || !released_.empty(); });
    --idle_;
    return work && !stop.stop_requested();
  }

  static void decode(Decoding& decoding) {
    if (!decoding.contents) {
      if (std::optional<std::string> read = files::read(decoding.path)) {
        if (!read->empty() || !decoding.mayBeMissing) {
          decoding.contents = std::make_shared<const std::string>(std::move(*read));
        }
      }
    }
    if (decoding.contents) decoding.image = decodeImage(*decoding.contents, decoding.path);
  }

  void complete(std::uint64_t ticket, Decoding decoding) {
    const auto found = completions_.find(ticket);
    const Completion done = std::move(found->second);
    completions_.erase(found);
    cache_.finish(std::move(decoding), done);
  }

  TextureCache& cache_;
  const Life life_ = life();
  const MainThreadQueue mainThread_ = scheduler().mainThread();
  std::map<std::uint64_t, Completion> completions_;
  std::uint64_t nextTicket_ = 0;
  std::vector<Image> lettingGo_;

  std::atomic<int> undecoded_ = 0;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::pair<std::uint64_t, Decoding>> waiting_;
  std::deque<Released> released_;
  /// What the decoders made, for the main thread to complete; while any waits, a task that takes them in is posted.
  std::deque<std::pair<std::uint64_t, Decoding>> decoded_;
  bool takingIn_ = false;
  /// The decoders that wait for work, under `mutex_`.
  std::size_t idle_ = 0;
  std::vector<std::jthread> threads_;  // last, so that they end first
};

void TextureCache::ReadInPlace::add(std::string_view file) {
  ++count;
  if (keepNames) names.emplace_back(file);
}

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

TexturePtr TextureCache::load(std::string_view path) {
  if (TexturePtr sized = loadIfSized(path)) return sized;
  if (Decoding* decoded = loader_ ? loader_->decodedFor(path) : nullptr) {
    sizes_.insert_or_assign(decoded->path, decoded->image->size());
    const Size size = decoded->image->size();
    decoded->handedOver =
        keep(Texture::fromFile(decoded->path, decoded->contents, size, *std::exchange(decoded->image, std::nullopt)));
    return decoded->handedOver;
  }
  std::optional<std::string> read = readPicture(path);
  if (!read) return nullptr;
  readInPlace_->add(path);
  auto contents = std::make_shared<const std::string>(std::move(*read));
  const std::optional<Size> size = measureImage(*contents, path);
  if (size) sizes_.insert_or_assign(std::string(path), *size);
  return size ? keep(Texture::fromFile(std::string(path), std::move(contents), *size, std::nullopt)) : nullptr;
}

TexturePtr TextureCache::loadIfSized(std::string_view path) {
  if (TexturePtr held = find(path)) return held;
  const auto known = sizes_.find(path);
  return known != sizes_.end() ? keepUnread(path, known->second) : nullptr;
}

TexturePtr TextureCache::loadLater(std::string_view path, Size size) {
  if (TexturePtr held = find(path)) return held;
  return keepUnread(path, size);
}

TexturePtr TextureCache::keepUnread(std::string_view path, Size size) {
  auto readInPlace = [reads = readInPlace_](const std::string& file) {
    std::optional<std::string> read = readPicture(file);
    if (read) reads->add(file);
    return read;
  };
  return keep(Texture::unreadFile(std::string(path), size, std::move(readInPlace)));
}

void TextureCache::readAheadAsync(const std::vector<std::string>& paths, const Completion& done) {
  std::vector<Loader::Request> batch;
  for (const std::string& path : paths) {
    TexturePtr held = find(path);
    if (held && !held->awaitsDecoding()) {
      scheduler().mainThread().post([held, done] { done(held); });
    } else {
      readOnce(Decoding{.path = path, .contents = held ? held->fileContents() : nullptr, .mayBeMissing = true}, done,
               batch);
    }
  }
  if (!batch.empty()) loader().request(std::move(batch));
}

void TextureCache::loadAsync(std::string_view path, Completion done) {
  TexturePtr held = find(path);
  if (held && !held->awaitsDecoding()) {
    if (done) scheduler().mainThread().post([held, done = std::move(done)] { done(held); });
    return;
  }
  std::vector<Loader::Request> batch;
  readOnce({.path = std::string(path), .contents = held ? held->fileContents() : nullptr}, std::move(done), batch);
  if (!batch.empty()) loader().request(std::move(batch));
}

void TextureCache::readOnce(Decoding decoding, Completion done, std::vector<Loader::Request>& batch) {
  auto [waiting, first] = waiting_.try_emplace({decoding.path, decoding.mayBeMissing});
  waiting->second.push_back(std::move(done));
  if (!first) return;
  batch.emplace_back(std::move(decoding), [this, key = waiting->first](TexturePtr texture) {
    const auto found = waiting_.find(key);
    if (found == waiting_.end()) return;
    const std::vector<Completion> answered = std::move(found->second);
    waiting_.erase(found);
    for (const Completion& each : answered) {
      if (each) each(texture);
    }
  });
}

// A frame that draws a picture still on its way asks again, and makes nothing for that.
void TextureCache::decodeAsync(const Texture& texture) {
  if (texture.awaitsDecoding() && !texture.decoding_) decodeAsync(std::vector{&texture});
}

void TextureCache::decodeAsync(const std::vector<const Texture*>& textures) {
  std::vector<Loader::Request> batch;
  for (const Texture* texture : textures) {
    if (!texture->awaitsDecoding() || texture->decoding_) continue;
    texture->decoding_ = true;
    batch.emplace_back(
        Decoding{.path = texture->name(), .contents = texture->fileContents(), .target = texture->weak_from_this()},
        nullptr);
  }
  if (!batch.empty()) loader().request(std::move(batch));
}

TextureCache::Loader& TextureCache::loader() {
  if (!loader_) {
    loader_ = std::make_unique<Loader>(*this);
    // The threads read through the search paths, so they have to end before those do.
    beforeShutDown([this] { loader_.reset(); });
  }
  return *loader_;
}

// A load that finds the texture made meanwhile, as a screen that was built while the decoder was at it makes one,
// hands the pixels to that.
void TextureCache::finish(Decoding decoding, const Completion& done) {
  if (decoding.target) {
    // A damaged file is drawn blank, as when it is decoded in the frame that draws it.
    if (const std::shared_ptr<const Texture> target = decoding.target->lock()) {
      target->decoding_ = false;
      if (!decoding.contents) reportMissing("picture", decoding.path);
      const Size size = target->size();
      if (decoding.image) sizes_.insert_or_assign(decoding.path, decoding.image->size());
      if (decoding.image && decoding.image->size() != size) {
        logLine("picture {} is {} x {}, not {} x {}", decoding.path, decoding.image->width, decoding.image->height,
                size.width, size.height);
        decoding.image.reset();
      }
      target->takePixels(decoding.image ? std::move(*decoding.image)
                                        : Image::blank(static_cast<int>(size.width), static_cast<int>(size.height)),
                         std::move(decoding.contents));
    }
    return;
  }
  if (decoding.handedOver) {
    if (done) done(keep(std::move(decoding.handedOver)));
    return;
  }
  if (!decoding.contents && !decoding.mayBeMissing) reportMissing("picture", decoding.path);
  if (decoding.image) sizes_.insert_or_assign(decoding.path, decoding.image->size());
  TexturePtr texture = decoding.image ? find(decoding.path) : nullptr;
  if (texture) {
    if (texture->size() == decoding.image->size()) texture->takePixels(std::move(*decoding.image), decoding.contents);
  } else if (decoding.image) {
    const Size size = decoding.image->size();
    texture = keep(
        Texture::fromFile(std::move(decoding.path), std::move(decoding.contents), size, std::move(decoding.image)));
  }
  if (done) done(std::move(texture));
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
  if (keepUnused_) return;
  Released released;
  std::erase_if(textures_, [&released](const auto& entry) {
    if (entry.second.use_count() != 1) return false;
    released.take(*entry.second);
    return true;
  });
  if (!released.empty()) loader().release(std::move(released));
}

void TextureCache::letGo(Image image) {
  if (image.bytes.capacity() >= PixelAllocator::ownPagesFrom) loader().letGo(std::move(image));
}

// Told here, written by a decoder thread in their order.
void TextureCache::logContents() {
  Released told;
  float bytes = 0;
  for (const auto& [key, texture] : textures_) {
    const Size size = texture->size();
    told.lines.push_back(
        fmt::format("texture {}: {} x {}, {} users", key, size.width, size.height, texture.use_count() - 1));
    bytes += size.width * size.height * Image::bytesPerPixel;
  }
  told.lines.push_back(fmt::format("{} textures, {:.0f} kB", textures_.size(), bytes / 1024));
  loader().release(std::move(told));
}

TextureCache& textureCache() { return service<TextureCache>(); }

}  // namespace engine
