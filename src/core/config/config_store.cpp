#include "core/config/config_store.h"

#include <fmt/format.h>

#include "core/config/config_table.h"
#include "core/config/manor_table.h"
#include "core/config/wizard_tables.h"
#include "core/constants/config_sections.h"
#include "core/store/data_base.h"

namespace DataBase {
namespace {

std::string storedKey(std::string_view name, std::string_view section) { return fmt::format("{}_{}", section, name); }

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
  const Record::Batch batch(configRecord());
  saveValueInPriceFile(fmt::format("{}_size", name), static_cast<int>(values.size()), section);
  for (std::size_t index = 0; index < values.size(); ++index) {
    saveValueInPriceFile(fmt::format("{}{}", name, index), values[index], section);
  }
}

int readValueInPriceFile(std::string_view name, std::string_view section) {
  return configRecord().getIntegerForKey(storedKey(name, section));
}

std::vector<int> readArrayValueInPriceFile(std::string_view name, std::string_view section) {
  const int size = configRecord().getCountForKey(storedKey(name, section) + "_size");
  std::vector<int> values;
  for (int index = 0; index < size; ++index) {
    values.push_back(readValueInPriceFile(fmt::format("{}{}", name, index), section));
  }
  return values;
}

bool isExistNodeInConfig(std::string_view fullKey) { return configRecord().isExistNode(fullKey); }

void readConfig(std::string_view section) {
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
