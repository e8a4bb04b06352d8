#include "platform/engine/resource/plist.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "platform/engine/base/service.h"
#include "platform/engine/resource/files.h"

namespace engine {
namespace {

/// Up to this many entries, walking through them beats keeping an index.
constexpr std::size_t shortDictionary = 24;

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

std::vector<std::uint32_t> placesByKey(const std::vector<Plist::Entry>& entries) {
  std::vector<std::uint32_t> places(entries.size());
  std::iota(places.begin(), places.end(), 0);
  std::ranges::sort(places, {}, [&](std::uint32_t place) { return std::string_view(entries[place].key); });
  return places;
}

/// `sortedPlaces` is empty for a short dictionary.
bool repeatsAKey(const std::vector<Plist::Entry>& entries, const std::vector<std::uint32_t>& sortedPlaces) {
  if (!sortedPlaces.empty()) {
    const auto sameKey = [&](std::uint32_t a, std::uint32_t b) { return entries[a].key == entries[b].key; };
    return std::ranges::adjacent_find(sortedPlaces, sameKey) != sortedPlaces.end();
  }
  for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
    if (std::ranges::find(entries.begin(), entry, entry->key, &Plist::Entry::key) != entry) return true;
  }
  return false;
}

std::vector<Plist::Entry> mergeRepeatedKeys(std::vector<Plist::Entry> entries) {
  std::vector<Plist::Entry> merged;
  std::unordered_map<std::string, std::size_t> places;
  for (Plist::Entry& entry : entries) {
    const auto [found, isNew] = places.try_emplace(entry.key, merged.size());
    if (isNew) {
      merged.push_back(std::move(entry));
    } else {
      merged[found->second].value = std::move(entry.value);
    }
  }
  return merged;
}

struct PlistCache {
  std::unordered_map<std::string, std::shared_ptr<const Plist>> byPath;
};

}  // namespace

Plist Plist::leaf(std::string text) {
  Plist value;
  value.kind_ = Kind::Leaf;
  value.text_ = std::move(text);
  return value;
}

Plist Plist::array(std::vector<Plist> items) {
  Plist value;
  value.kind_ = Kind::Array;
  value.items_ = std::move(items);
  return value;
}

Plist Plist::dictionary(std::vector<Entry> entries) {
  Plist value;
  value.kind_ = Kind::Dictionary;
  if (entries.size() > shortDictionary) value.sortedPlaces_ = placesByKey(entries);
  if (repeatsAKey(entries, value.sortedPlaces_)) return dictionary(mergeRepeatedKeys(std::move(entries)));
  value.entries_ = std::move(entries);
  return value;
}

const Plist& Plist::operator[](std::string_view key) const {
  if (sortedPlaces_.empty()) {
    const auto found = std::ranges::find(entries_, key, &Entry::key);
    return found == entries_.end() ? nothing() : found->value;
  }
  const auto keyAt = [&](std::uint32_t place) { return std::string_view(entries_[place].key); };
  const auto found = std::ranges::lower_bound(sortedPlaces_, key, {}, keyAt);
  return found == sortedPlaces_.end() || keyAt(*found) != key ? nothing() : entries_[*found].value;
}

std::span<const Plist::Entry> Plist::entries() const { return entries_; }

const Plist& Plist::item(std::size_t index) const { return index < items_.size() ? items_[index] : nothing(); }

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

std::shared_ptr<const Plist> cachedPlist(std::string_view name) {
  const std::string path = files::find(name).value_or("").string();
  auto& byPath = service<PlistCache>().byPath;
  if (const auto found = byPath.find(path); found != byPath.end()) return found->second;
  auto plist = std::make_shared<const Plist>(readPlist(path));
  if (*plist) byPath.emplace(path, plist);
  return plist;
}

void forgetCachedPlists() { service<PlistCache>().byPath.clear(); }

}  // namespace engine
