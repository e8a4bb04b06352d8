/*
 * Looks words up by file and key in property lists that stay in one shared cache. wordsOf answers
 * from the cache or reads the file through the path function its caller gives. The cache is keyed
 * by the file's name, not its path, so whichever lookup reads a file first settles which copy the
 * others see.
 */
#include "core/words.h"

#include <map>

#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/localized_files.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/random.h"
#include "platform/engine/base/service.h"
#include "platform/engine/resource/plist.h"

namespace {

/// The word files read so far. One stays as it was first read, even when a newer copy is downloaded later.
class WordCache {
 public:
  const engine::Plist* WordByName(std::string_view file) const { return findAt(files_, file); }

  /// Null for what is no dictionary, which is not kept, so that the file is tried again.
  const engine::Plist* addWord(engine::Plist words, std::string_view file) {
    if (!words.isDictionary()) return nullptr;
    // Callers hold this pointer while other files are added; that works because a std::map does
    // not move its elements when it grows.
    return &(files_[std::string(file)] = std::move(words));
  }

 private:
  std::map<std::string, engine::Plist, std::less<>> files_;
};

std::string newestWordPath(std::string_view file) { return MoreLanguageResLoad::getFileFitPath("word/", file); }

const engine::Plist* wordsOf(std::string_view file, std::string (*pathOf)(std::string_view)) {
  auto& cache = engine::service<WordCache>();
  if (const auto* words = cache.WordByName(file)) return words;
  return cache.addWord(engine::takePlist(pathOf(file)), file);
}

}  // namespace

std::optional<std::string> findWord(std::string_view file, std::string_view key) {
  const auto* words = wordsOf(file, newestWordPath);
  if (!words) return std::nullopt;
  const auto variant = [&](std::string_view suffix) { return (*words)[std::string(key).append(suffix)].text(); };

  if (auto text = variant("_ravo"); !text.empty()) return text;
  // The channel is asked about only when the file has such a wording.
  if (auto text = variant("_morvex"); !text.empty() && Middle::isMorvexChannel()) return text;
  // An empty variant falls through to the next choice, but the plain entry is tested as an entry,
  // not by its text.
  if (const auto& plain = (*words)[key]) return plain.text();
  return std::nullopt;
}

void readWordsAhead(const std::vector<std::string>& files) {
  std::vector<std::string> paths;
  for (const std::string& file : files) {
    // The path must be built as findWord builds it, or the file parsed ahead would not be the one
    // it asks for.
    if (!file.empty() && !engine::service<WordCache>().WordByName(file)) paths.push_back(newestWordPath(file));
  }
  engine::readPlistsAhead(paths);
}

bool readingWordsAhead(const std::vector<std::string>& files) {
  std::vector<std::string> paths;
  for (const std::string& file : files) {
    if (!file.empty() && !engine::service<WordCache>().WordByName(file)) paths.push_back(newestWordPath(file));
  }
  // When all the files are cached or unnamed, the answer is false without asking the engine.
  return !paths.empty() && engine::readingPlistsAhead(paths);
}

std::string Utility::getWordWithFile(std::string_view file, std::string_view key) {
  if (auto text = findWord(file, key)) return std::move(*text);
  engine::reportMissing("word", fmt::format("{}/{}", file, key));
  return {};
}

std::string Utility::getWordRanKey(std::string_view file) {
  const auto* words = wordsOf(file, getWordPath);
  if (!words) engine::reportMissing("word file", file);
  // A file that cannot be read is reported, an empty one is not. Both must return before the draw
  // below, which needs at least one entry.
  if (!words || words->entries().empty()) return {};
  const auto entries = words->entries();
  return entries[engine::randomSource().below(static_cast<int>(entries.size()))].value.text();
}
