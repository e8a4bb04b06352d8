#include "platform/engine/resource/plist.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/base/service.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/resource/plist_digests.h"
#include "platform/engine/resource/plist_reader.h"

namespace engine {
namespace {

const Plist& nothing() {
  static const Plist value;
  return value;
}

float finiteOrZero(float number) { return std::isfinite(number) ? number : 0; }

/// The comma-separated numbers of a text, whatever braces stand around them.
std::array<float, 4> bracedNumbers(const std::string& text) {
  std::array<float, 4> numbers{};
  std::size_t place = 0;
  for (float& number : numbers) {
    place = text.find_first_not_of("{ \t\r\n", place);
    if (place == std::string::npos) break;
    number = finiteOrZero(std::strtof(&text[place], nullptr));
    place = text.find(',', place);
    if (place == std::string::npos) break;
    ++place;
  }
  return numbers;
}

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct PlistCache {
  std::unordered_map<std::string, std::shared_ptr<const Plist>> byPath;
  /// The names by which those were asked for, so that reading ahead passes over them without looking on the disk.
  std::unordered_set<std::string> namesHeld;
  /// The same by name, while the names mean the files that they meant when they were asked for: a loader asks for the
  /// files that it holds again and again, and finding each on the disk is a status call or more.
  std::unordered_map<std::string, std::shared_ptr<const Plist>, NameHash, std::equal_to<>> byName;
  std::uint64_t namesFoundAt = 0;
  /// What was parsed where it was asked for.
  std::size_t parsedInPlace = 0;
  bool keepNames = false;
  std::vector<std::string> namesParsedInPlace;
  /// What the digest made of held contents that were read ahead, until it is taken.
  std::unordered_map<const Plist*, std::any> digests;
  PlistReader reader;
};

}  // namespace

struct Plist::Members {
  static constexpr std::uint32_t vacant = std::numeric_limits<std::uint32_t>::max();

  /// A layout's node has a handful of properties and is asked for many that it lacks: up to this many keys are found
  /// sooner by comparing them, most of which differ in length, than by hashing the key.
  static constexpr std::size_t scannedKeys = 8;

  std::vector<Plist> items;
  std::vector<Entry> entries;
  /// Places in `entries`, by the hash of their keys, when there are more than `scannedKeys`. One flat table, since a
  /// standard map would allocate for each key.
  std::vector<std::uint32_t> slots;
  /// A bit for each key's length and ends, so that most keys that are not there are told at once.
  std::uint64_t keyBits = 0;

  static std::uint64_t bitOf(std::string_view key) {
    if (key.empty()) return 1;
    return std::uint64_t{1} << ((key.size() * 7 + static_cast<unsigned char>(key.front()) * 3 +
                                 static_cast<unsigned char>(key.back())) &
                                63);
  }

  /// The place of the key's entry, or `vacant`.
  std::uint32_t placeOf(std::string_view key) const {
    if ((keyBits & bitOf(key)) == 0) return vacant;
    if (!slots.empty()) return slots[slotFor(key)];
    for (std::uint32_t place = 0; place < entries.size(); ++place) {
      if (entries[place].key == key) return place;
    }
    return vacant;
  }

  /// The slot that holds the key, or the vacant one where it belongs.
  std::size_t slotFor(std::string_view key) const {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = std::hash<std::string_view>()(key) & mask;
    while (slots[slot] != vacant && entries[slots[slot]].key != key) slot = (slot + 1) & mask;
    return slot;
  }

  /// Fills the slots, and folds each repeated key into its first entry.
  void indexKeys() {
    for (const Entry& entry : entries) keyBits |= bitOf(entry.key);
    if (entries.size() <= scannedKeys) return foldRepeatedKeys();
    slots.assign(std::bit_ceil(2 * entries.size() + 1), vacant);
    std::uint32_t kept = 0;
    for (Entry& entry : entries) {
      std::uint32_t& place = slots[slotFor(entry.key)];
      if (place == vacant) place = kept++;
      if (&entries[place] != &entry) entries[place] = std::move(entry);
    }
    entries.resize(kept);
  }

  void foldRepeatedKeys() {
    std::uint32_t kept = 0;
    for (Entry& entry : entries) {
      const auto first = std::ranges::find(entries.begin(), entries.begin() + kept, entry.key, &Entry::key);
      Entry& place = first != entries.begin() + kept ? *first : entries[kept++];
      if (&place != &entry) place = std::move(entry);
    }
    entries.resize(kept);
  }
};

Plist Plist::leaf(std::string text) {
  Plist value;
  value.kind_ = Kind::Leaf;
  value.text_ = std::move(text);
  return value;
}

Plist Plist::array(std::vector<Plist> items) {
  Plist value;
  value.kind_ = Kind::Array;
  value.members_ = std::make_shared<const Members>(Members{.items = std::move(items)});
  return value;
}

Plist Plist::dictionary(std::vector<Entry> entries) {
  auto members = std::make_shared<Members>();
  members->entries = std::move(entries);
  members->indexKeys();
  Plist value;
  value.kind_ = Kind::Dictionary;
  value.members_ = std::move(members);
  return value;
}

const Plist& Plist::operator[](std::string_view key) const {
  if (!isDictionary()) return nothing();
  const std::uint32_t place = members_->placeOf(key);
  return place == Members::vacant ? nothing() : members_->entries[place].value;
}

std::span<const Plist::Entry> Plist::entries() const { return members_ ? members_->entries : std::span<const Entry>(); }

std::span<const Plist> Plist::items() const { return members_ ? members_->items : std::span<const Plist>(); }

const Plist& Plist::item(std::size_t index) const { return index < items().size() ? items()[index] : nothing(); }

int Plist::integer(int fallback) const {
  if (!isLeaf()) return fallback;
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<long long>(std::strtoll(text_.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

float Plist::real(float fallback) const {
  return isLeaf() ? finiteOrZero(std::strtof(text_.c_str(), nullptr)) : fallback;
}

Point Plist::point() const { return rect().origin; }

Size Plist::size() const {
  const auto [width, height] = point();
  return {width, height};
}

Rect Plist::rect() const {
  const auto [x, y, width, height] = bracedNumbers(text_);
  return {{x, y}, {width, height}};
}

Plist readPlist(std::string_view name) {
  const std::optional<std::string> xml = files::read(name);
  return xml ? parsePlist(*xml, name) : Plist();
}

namespace {

/// What the thread parsed of the file at that full path, or else the file parsed now.
PlistReader::Parsed takeAt(const std::string& path) {
  auto& cache = service<PlistCache>();
  if (std::optional<PlistReader::Parsed> ahead = cache.reader.take(path)) return std::move(*ahead);
  PlistReader::Parsed parsed{readPlist(path), {}};
  if (parsed.contents) {
    ++cache.parsedInPlace;
    if (cache.keepNames) cache.namesParsedInPlace.push_back(path);
  }
  return parsed;
}

std::string fullPath(std::string_view name) { return files::find(name).value_or("").string(); }

}  // namespace

std::shared_ptr<const Plist> cachedPlist(std::string_view name) {
  auto& cache = service<PlistCache>();
  if (const std::uint64_t now = files::changes(); cache.namesFoundAt != now) {
    cache.byName.clear();
    cache.namesFoundAt = now;
  }
  if (const auto known = cache.byName.find(name); known != cache.byName.end()) return known->second;
  const std::string path = fullPath(name);
  if (const auto found = cache.byPath.find(path); found != cache.byPath.end()) {
    // The thread may have parsed it again by this other name, which reading ahead cannot tell without the disk.
    if (cache.namesHeld.emplace(name).second) cache.reader.drop(path);
    cache.byName.emplace(name, found->second);
    return found->second;
  }
  PlistReader::Parsed parsed = takeAt(path);
  auto plist = std::make_shared<const Plist>(std::move(parsed.contents));
  if (*plist) {
    cache.byPath.emplace(path, plist);
    cache.namesHeld.emplace(name);
    cache.byName.emplace(name, plist);
    if (parsed.digest.has_value()) cache.digests.emplace(plist.get(), std::move(parsed.digest));
  }
  return plist;
}

Plist takePlist(std::string_view name) { return takeAt(fullPath(name)).contents; }

void digestPlistsWith(PlistDigest digest) { service<PlistCache>().reader.digestWith(std::move(digest)); }

std::any takeDigest(const Plist& contents) {
  auto& digests = service<PlistCache>().digests;
  const auto found = digests.find(&contents);
  if (found == digests.end()) return {};
  std::any digest = std::move(found->second);
  digests.erase(found);
  return digest;
}

// One that the cache holds by that name is not parsed again. The others are looked for by the reader's thread: a
// loader names many files in one frame, and finding each on the disk took much of it.
void readPlistsAhead(const std::vector<std::string>& names) {
  const auto& held = service<PlistCache>().namesHeld;
  std::vector<std::string> unread;
  for (const std::string& name : names) {
    if (!name.empty() && !held.contains(name)) unread.push_back(name);
  }
  service<PlistCache>().reader.readAhead(unread);
}

std::size_t plistsParsedInPlace() { return service<PlistCache>().parsedInPlace; }

void keepNamesParsedInPlace() { service<PlistCache>().keepNames = true; }

const std::vector<std::string>& namesParsedInPlace() { return service<PlistCache>().namesParsedInPlace; }

bool readingPlistsAhead() { return service<PlistCache>().reader.busy(); }

bool readingPlistsAhead(const std::vector<std::string>& names) { return service<PlistCache>().reader.reads(names); }

void forgetCachedPlists() {
  service<PlistCache>().byPath.clear();
  service<PlistCache>().namesHeld.clear();
  service<PlistCache>().byName.clear();
  service<PlistCache>().digests.clear();
  service<PlistCache>().reader.forget();
}

}  // namespace engine
