#include "core/store/record.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <future>
#include <map>

#include "core/files.h"
#include "core/store/sealed_text.h"
#include "core/text.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/resource/disk_writer.h"
#include "platform/engine/resource/files.h"

namespace {

constexpr std::string_view workingSuffix = "_";
constexpr std::string_view backupSuffix = "_bak";
constexpr std::string_view damagedSuffix = "_damaged";
constexpr int longestList = 10'000;

/// Records that a thread parses ahead of their opening, with the text each was parsed from: one written since is
/// parsed again.
struct ParsedAhead {
  std::string text;
  std::shared_future<std::optional<RecordFields>> fields;
};
struct RecordsParsedAhead {
  std::map<std::filesystem::path, ParsedAhead> byPath;
};

std::optional<RecordFields> parseRecordText(const std::filesystem::path& path, const std::string& text) {
  auto& ahead = engine::service<RecordsParsedAhead>().byPath;
  if (const auto found = ahead.find(path); found != ahead.end()) {
    const ParsedAhead parsed = std::move(found->second);
    ahead.erase(found);
    if (parsed.text == text) return parsed.fields.get();
  }
  return parseRecord(text);
}

}  // namespace

Record::Batch::Batch(Record& record) : record_(record) { ++record_.openBatches_; }

Record::Batch::~Batch() {
  --record_.openBatches_;
  record_.saveUnlessBatched();
}

Record::Record(std::string_view name, Opening opening) {
  // Without a writable folder the record lives in memory alone.
  if (const auto folder = engine::files::writableFolder(); !folder.empty()) stem_ = absolute(folder) / name;
  const bool loaded = opening != Opening::replaces && load();
  index();
  // Only the working file is made: the backup is a step of saving a change.
  if (opening == Opening::makesTheFile && !loaded && !stem_.empty()) {
    handOver();
  }
}

bool Record::exists(std::string_view name) {
  return engine::files::existsLatest((engine::files::writableFolder() / name) += workingSuffix);
}

void Record::parseAhead(std::string_view name) {
  const auto folder = engine::files::writableFolder();
  if (folder.empty()) return;
  const auto path = (absolute(folder) / name) += workingSuffix;
  std::optional<std::string> text = engine::files::readLatest(path);
  if (!text) return;
  auto parse = [text = *text] { return parseRecord(text); };
  engine::service<RecordsParsedAhead>().byPath[path] = {std::move(*text),
                                                        std::async(std::launch::async, parse).share()};
}

bool Record::ownsFile(std::string_view fileName) {
  if (fileName.ends_with(engine::files::draftSuffix)) fileName.remove_suffix(engine::files::draftSuffix.size());
  return fileName.ends_with(workingSuffix) || fileName.ends_with(backupSuffix) || fileName.ends_with(damagedSuffix);
}

std::filesystem::path Record::pathWith(std::string_view suffix) const { return std::filesystem::path(stem_) += suffix; }

bool Record::load() {
  const auto path = pathWith(workingSuffix);
  if (stem_.empty() || !engine::files::existsLatest(path)) return false;
  if (auto fields = parseRecordText(path, engine::files::readLatest(path).value_or(""))) {
    fields_ = std::make_shared<RecordFields>(std::move(*fields));
    return true;
  }
  engine::logLine("the record {} is damaged; starting a new one", path.string());
  engine::files::renameLater(path, pathWith(damagedSuffix));
  return false;
}

void Record::saveUnlessBatched() {
  if (openBatches_ > 0 || !unsaved_ || stem_.empty()) return;
  unsaved_ = false;
  // A failed write is logged by the writer, and the next change writes the whole record again.
  handOver();

  // The backup is of the file without a suffix, which no record writes.
  engine::files::removeLater(pathWith(backupSuffix));
  engine::files::doLater([stem = stem_, backup = pathWith(backupSuffix)] {
    std::error_code error;
    if (is_regular_file(stem, error)) Utility::cpfile(stem, backup);
  });
}

// The writer makes the file's text of the values as they are now, on its own thread: the config alone holds thousands.
void Record::handOver() {
  engine::files::writeLater(pathWith(workingSuffix),
                            [fields = std::shared_ptr<const RecordFields>(fields_)] { return formatRecord(*fields); });
}

RecordFields& Record::fieldsToChange() {
  if (fields_.use_count() > 1) {
    fields_ = std::make_shared<RecordFields>(*fields_);
  } else {
    // The writer let them go after its last look at them, which this orders before the change.
    std::atomic_thread_fence(std::memory_order_acquire);
  }
  return *fields_;
}

/// Of a key that a damaged file holds twice, the first counts, as it did when read.
void Record::index() {
  const RecordFields& fields = *fields_;
  positions_.clear();
  positions_.reserve(fields.size());
  for (std::size_t position = 0; position < fields.size(); ++position)
    positions_.emplace(fields[position].key, position);
}

const RecordField* Record::find(std::string_view key) const {
  const auto position = positions_.find(key);
  return position == positions_.end() ? nullptr : &(*fields_)[position->second];
}

bool Record::isExistNode(std::string_view key) const { return find(key) != nullptr; }

std::string Record::getStringForKey(std::string_view key) const {
  const auto* field = find(key);
  return field ? field->text : std::string();
}

int Record::getIntegerForKey(std::string_view key) const {
  const auto* field = find(key);
  return field ? Utility::toInt(field->text) : 0;
}

int Record::getCountForKey(std::string_view key) const { return std::clamp(getIntegerForKey(key), 0, longestList); }

double Record::getDoubleForKey(std::string_view key) const {
  return std::strtod(getStringForKey(key).c_str(), nullptr);
}

bool Record::getBoolForKey(std::string_view key) const {
  const auto* field = find(key);
  return field && field->text == "true";
}

std::string Record::getSecretForKey(std::string_view key) const { return openSealedText(getStringForKey(key), key); }

void Record::setStringForKey(std::string_view key, std::string_view value) {
  if (const auto position = positions_.find(key); position == positions_.end()) {
    positions_.emplace(key, fields_->size());
    fieldsToChange().push_back({std::string(key), std::string(value)});
    unsaved_ = true;
  } else if ((*fields_)[position->second].text != value) {
    fieldsToChange()[position->second].text = value;
    unsaved_ = true;
  }
  saveUnlessBatched();
}

void Record::setIntegerForKey(std::string_view key, int value) { setStringForKey(key, std::to_string(value)); }

void Record::setDoubleForKey(std::string_view key, double value) { setStringForKey(key, fmt::format("{:f}", value)); }

void Record::setBoolForKey(std::string_view key, bool value) { setStringForKey(key, value ? "true" : "false"); }

void Record::setSecretForKey(std::string_view key, std::string_view value) {
  setStringForKey(key, sealText(value, key));
}

void Record::clear() {
  fields_ = std::make_shared<RecordFields>();
  positions_.clear();
  unsaved_ = true;
  saveUnlessBatched();
}
