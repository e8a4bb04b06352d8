#include "ui/router/preload_list.h"

#include <algorithm>
#include <cstdint>

#include "core/constants/resources.h"
#include "core/lists.h"
#include "core/localized_files.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/base/service.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/plist.h"
#include "platform/engine/scene/director.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/preload.h"
#include "ui/screen/staged_build.h"

namespace {

/// What each frame of waiting may spend on readying pictures, and the game's own work that the frame may have taken by
/// the end of it: visiting the screen and painting texts come after what the frame did before, as a reply's handling.
constexpr double copySecondsPerFrame = 0.005;
constexpr double ownSecondsPerFrame = 0.001;
/// The game's own work that a frame may have taken by the end of a step of preloading, beside the loading scene's
/// animation: what the frame did before the step, as a reply heard in it, counts too.
constexpr double stepOwnSeconds = 0.001;
/// What a frame's other work, as a reply heard in it, may have spent for a part of a screen that waits to be shown to
/// be built in it too: a part is about half a frame's share.
constexpr double ownSecondsBeforeAPart = 0.0004;
/// About as long as a pop-up takes to come in.
constexpr float longestWaitToShow = 0.5f;

}  // namespace

void PreloadList::addImages(const std::vector<std::string>& names) {
  if (deferring_ && deferred({}, [this, names] { addImages(names); })) return;
  Utility::mergeVector(images_, names);
}

void PreloadList::addImagesNamedWith(const std::vector<std::string>& wordFiles,
                                     std::function<std::vector<std::string>()> names) {
  if (deferring_) {
    readWordsAhead(wordFiles);
    // The thread may still be busy with files named before these, as the other parts of the same screen.
    steps_.push_back({[this, wordFiles, names = std::move(names)] {
                        if (readingWordsAhead(wordFiles)) return false;
                        addImages(names());
                        return true;
                      },
                      true});
    return;
  }
  addImages(names());
}

void PreloadList::addFiles(const std::vector<std::string>& paths) {
  if (deferring_ && deferred({}, [this, paths] { addFiles(paths); })) return;
  for (const std::string& path : paths) {
    if (!path.empty()) Utility::addValueToVector(files_, Utility::findResource(folder::language, path));
  }
}

void PreloadList::addSheets(const std::vector<std::string>& names) {
  if (deferring_ && deferred({}, [this, names] { addSheets(names); })) return;
  Utility::mergeVector(sheets_, names);
}

bool PreloadList::deferred(std::string parsed, std::function<void()> add) {
  if (!deferring_) return false;
  if (!parsed.empty()) engine::readPlistsAhead({std::move(parsed)});
  steps_.push_back({[add = std::move(add)] {
                      add();
                      return true;
                    },
                    true});
  return true;
}

void PreloadList::parseAhead(const std::vector<std::string>& mapFiles, const std::vector<std::string>& actionFiles) {
  std::vector<std::string> paths;
  for (const std::string& file : mapFiles) {
    if (!file.empty()) paths.push_back(Utility::getMapPath(file));
  }
  for (const std::string& file : actionFiles) paths.push_back(Utility::getActionPath(file));
  engine::readPlistsAhead(paths);
}

// Additions that were held back take one frame together: their files are parsed by then, and a count of frames that
// did not hang on the machine's speed keeps a loader as long wherever it runs.
bool PreloadList::runStep() {
  while (!steps_.empty()) {
    const bool added = steps_.front().added;
    if (!steps_.front().run()) break;
    steps_.pop_front();
    // A route's own step has a frame to itself.
    if (!added || steps_.empty() || !steps_.front().added) break;
  }
  return steps_.empty();
}

bool PreloadList::addHeldBack() {
  while (!steps_.empty() && steps_.front().added) {
    if (!steps_.front().run()) return false;
    steps_.pop_front();
  }
  return steps_.empty();
}

std::chrono::steady_clock::time_point PreloadList::stepDeadline() {
  const double left = std::max(0.0, stepOwnSeconds - engine::director().ownSecondsThisFrame());
  return std::chrono::steady_clock::now() +
         std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(left));
}

void PreloadList::addLayout(std::string_view mapFile) {
  if (mapFile.empty()) return;
  if (deferring_ && deferred(Utility::getMapPath(mapFile), [this, file = std::string(mapFile)] { addLayout(file); }))
    return;
  addImages(Utility::readPreLoadImages(mapFile));
  layouts_.add(mapFile);
}

void PreloadList::addActionFile(std::string_view file) {
  if (deferring_ && deferred(Utility::getActionPath(file), [this, name = std::string(file)] { addActionFile(name); }))
    return;
  addImages(Utility::readPreLoadImages(file));
  // What its parts show, which the list above may leave out.
  addFiles(ActionSprite::pictureFiles(file));
  addSheets(Utility::readPreLoadSheetImages(file));
  for (const std::string& animation : Utility::readPreLoadAnis(file)) {
    addSheets({Utility::getAniImagesPath(animation + ".png")});
  }
}

void PreloadList::addActionFileInStep(std::string_view file) {
  addStep([this, file = std::string(file)] {
    addActionFile(file);
    return true;
  });
}

std::vector<std::string> PreloadList::imageFiles() const {
  std::vector<std::string> paths;
  for (const std::string& image : images_) {
    std::string path = Utility::getImagePath(image);
    if (!Utility::getSpriteFrame(path)) paths.push_back(std::move(path));
  }
  for (const std::string& file : files_) Utility::addValueToVector(paths, file);
  return paths;
}

std::vector<std::string> PreloadList::filesWithSheets() const {
  std::vector<std::string> paths = imageFiles();
  for (const std::string& sheet : sheets_) {
    paths.push_back(Utility::findResource(folder::language, Utility::getImagePath(sheet)));
  }
  return paths;
}

namespace {

bool whenAllIn(const std::vector<std::string>& files, const std::function<bool(const std::string&)>& isIn,
               std::function<void()> then) {
  std::vector<std::string> unread;
  for (const std::string& file : files) {
    if (!isIn(file)) unread.push_back(file);
  }
  if (unread.empty()) {
    then();
    return true;
  }
  engine::textureCache().readAheadAsync(
      unread, [left = std::make_shared<std::size_t>(unread.size()), then = std::move(then)](engine::TexturePtr) {
        if (--*left == 0) then();
      });
  return false;
}

}  // namespace

bool whenPicturesRead(const std::vector<std::string>& files, std::function<void()> then) {
  return whenAllIn(
      files, [](const std::string& file) { return !engine::textureCache().readsInPlace(file); }, std::move(then));
}

bool whenPicturesIn(const std::vector<std::string>& files, std::function<void()> then) {
  return whenAllIn(
      files,
      [](const std::string& file) {
        const engine::TexturePtr held = engine::textureCache().find(file);
        return held && !held->awaitsDecoding();
      },
      std::move(then));
}

namespace {

/// The last frame in which a part waited for the next because of the frame's other work.
struct PartsPut {
  std::uint64_t frame = 0;
};

/// A part waits a frame for one whose other work has spent much of its share, but never two frames running, so that
/// a screen comes however busy its frames are.
bool partWaits(const Node& screen) {
  const std::uint64_t frame = engine::director().frameCount();
  std::uint64_t& put = engine::service<PartsPut>().frame;
  if (put + 1 == frame || engine::director().ownSecondsThisFrame() <= ownSecondsBeforeAPart) return false;
  if (!staged::hasPartsLeft(screen)) return false;
  put = frame;
  return true;
}

}  // namespace

bool isReadyToShow(Node& screen, float waited) {
  // A frame that other work, as a reply heard in it, has mostly spent builds no part.
  if (waited > 0 && partWaits(screen)) staged::holdOver();
  // A frame that builds a part has had its share of work.
  if (!staged::buildNext(screen)) return false;
  // The renderer counts what the frame's other work took before it against the same share.
  const bool ready = engine::renderer().prepare(screen, waited > 0 ? copySecondsPerFrame : 0, ownSecondsPerFrame);
  return ready || waited >= longestWaitToShow;
}
