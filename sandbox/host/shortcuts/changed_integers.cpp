/*
 * Walks a value recursively, through lists and objects, either to collect the names of its integer
 * members or to build a sparse overlay that changes one such name.
 */
#include "sandbox/host/shortcuts/changed_integers.h"

namespace sandbox {
namespace {

void addIntegerKeys(const sfs::Value& value, std::vector<std::string>& keys) {
  if (const auto* list = value.get<sfs::Array>()) {
    for (const sfs::Value& element : *list) addIntegerKeys(element, keys);
  }
  const auto* object = value.get<sfs::Object>();
  if (!object) return;
  for (const sfs::Entry& entry : *object) {
    // Tests whether an integer is there, not what it is, so a member that holds 0 counts too.
    const bool integers = entry.value.get<int>() || entry.value.get<std::vector<int>>();
    if (integers && entry.key != "ret" && std::ranges::find(keys, entry.key) == keys.end()) keys.push_back(entry.key);
    addIntegerKeys(entry.value, keys);
  }
}

}  // namespace

std::vector<std::string> integerKeys(const sfs::Value& value) {
  std::vector<std::string> keys;
  addIntegerKeys(value, keys);
  return keys;
}

std::optional<sfs::Value> keyAtEnd(const sfs::Value& value, std::string_view key, int end) {
  if (const auto* list = value.get<sfs::Array>()) {
    // `changed` is one past the last element that has damage, and what follows is cut off. With
    // three objects of which only the second holds the key, the result is an empty object and the
    // damaged second.
    sfs::Array damage;
    std::size_t changed = 0;
    for (const sfs::Value& element : *list) {
      std::optional<sfs::Value> each = keyAtEnd(element, key, end);
      if (each) changed = damage.size() + 1;
      // An object laid over another changes nothing; anything else takes the place of what it is laid over.
      damage.push_back(each ? *std::move(each) : element.get<sfs::Object>() ? sfs::Object{} : element);
    }
    if (changed == 0) return std::nullopt;
    damage.resize(changed);
    return damage;
  }
  const auto* object = value.get<sfs::Object>();
  if (!object) return std::nullopt;
  sfs::Object damage;
  for (const sfs::Entry& entry : *object) {
    if (entry.key == key) {
      // Everything under a matching member is changed, so the search does not go on inside it.
      damage.put(entry.key, withIntegersChanged(entry.value, [end](int) { return end; }));
    } else if (std::optional<sfs::Value> each = keyAtEnd(entry.value, key, end)) {
      damage.put(entry.key, *std::move(each));
    }
  }
  if (damage.empty()) return std::nullopt;
  return damage;
}

}  // namespace sandbox
