/*
 * Keeps the server's pushed numbers in a flat record on the device and copies them back into the
 * globals. Saving and reading build the same key from section and name, so a number comes back
 * only under the pair that it was saved with. `readConfig` and `readAllConfig` walk the config
 * table, where a row's rule decides whether the stored number may replace the global.
 */
#include "core/config/config_store.h"

#include <array>
#include <charconv>
#include <limits>
#include <string>

#include "core/config/config_table.h"
#include "core/config/manor_table.h"
#include "core/config/wizard_tables.h"
#include "core/constants/config_sections.h"
#include "core/store/data_base.h"

namespace DataBase {
namespace {

std::string storedKey(std::string_view name, std::string_view section) {
  std::string key;
  key.reserve(section.size() + name.size() + 1);
  return key.append(section).append(1, '_').append(name);
}

/// A list's item i lies under its key with i appended. The keys of one list are made in one piece of memory: the config
/// has lists of a hundred items and more, which a login stores and reads back whole.
class ItemKeys {
 public:
  explicit ItemKeys(std::string listKey) : key_(std::move(listKey)), length_(key_.size()) {}

  // Cuts the key back to the list's part before it adds the digits: after "s_exp12", index 3 gives
  // "s_exp3". The view points into `key_`, which the next call changes, so use it before asking
  // for another.
  std::string_view operator[](std::size_t index) {
    std::array<char, std::numeric_limits<std::size_t>::digits10 + 1> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), index).ptr;
    return key_.replace(length_, std::string::npos, digits.data(), static_cast<std::size_t>(end - digits.data()));
  }

 private:
  std::string key_;
  std::size_t length_;
};

// Because a missing number reads as 0, `pushedIfPresent` asks the record itself: a stored 0 is
// taken, a missing one is not.
bool isLoaded(const ConfigEntry& entry, int stored) {
  switch (entry.rule) {
    case ConfigRule::pushedIfPresent: return isExistNodeInConfig(storedKey(entry.key, entry.section));
    case ConfigRule::pushedIfNonZero: return stored != 0;
    case ConfigRule::pushedIfPositive: return stored > 0;
    default: return true;
  }
}

void load(const ConfigEntry& entry) {
  if (entry.rule == ConfigRule::replied) return;
  // No further rule applies to lists: one that was never stored empties its global.
  if (entry.list) *entry.list = readArrayValueInPriceFile(entry.key, entry.section);
  if (!entry.value) return;
  const int stored = readValueInPriceFile(entry.key, entry.section);
  if (isLoaded(entry, stored)) *entry.value = stored;
}

}  // namespace

void saveValueInPriceFile(std::string_view name, int value, std::string_view section) {
  configRecord().setIntegerForKey(storedKey(name, section), value);
}

void saveArrayValueInPriceFile(std::string_view name, const std::vector<int>& values, std::string_view section) {
  Record& record = configRecord();
  const Record::Batch batch(record);
  const std::string listKey = storedKey(name, section);
  // The size bounds the reading: after five items are overwritten by three, items 3 and 4 remain
  // in the record but are not read.
  record.setIntegerForKey(listKey + "_size", static_cast<int>(values.size()));
  ItemKeys items(listKey);
  for (std::size_t index = 0; index < values.size(); ++index) record.setIntegerForKey(items[index], values[index]);
}

int readValueInPriceFile(std::string_view name, std::string_view section) {
  return configRecord().getIntegerForKey(storedKey(name, section));
}

std::vector<int> readArrayValueInPriceFile(std::string_view name, std::string_view section) {
  const Record& record = configRecord();
  const std::string listKey = storedKey(name, section);
  const auto size = static_cast<std::size_t>(record.getCountForKey(listKey + "_size"));
  std::vector<int> values;
  values.reserve(size);
  ItemKeys items(listKey);
  for (std::size_t index = 0; index < size; ++index) values.push_back(record.getIntegerForKey(items[index]));
  return values;
}

bool isExistNodeInConfig(std::string_view fullKey) { return configRecord().isExistNode(fullKey); }

void readConfig(std::string_view section) {
  // The manor is left to its own table, so a row for it in `configTable` would be loaded by
  // `readAllConfig` alone.
  if (section == section::manor) return readManorTable();
  for (const auto& entry : configTable()) {
    if (entry.section == section) load(entry);
  }
}

void readAllConfig() {
  for (const auto& entry : configTable()) load(entry);
  readManorTable();
  readWizardConfig();
}

}  // namespace DataBase
