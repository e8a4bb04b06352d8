/*
 * Takes the configuration sent at login and stores it through DataBase, section by section, as
 * configTable describes it. Rows that come with feature replies are skipped, league levels that
 * were not sent get fallbacks, and the manor table is saved whole. Reloading comes last, so that
 * it reads what was just stored.
 */
#include "net/config/pushed_config.h"

#include "core/config/config_store.h"
#include "core/config/config_table.h"
#include "core/config/manor_table.h"
#include "core/constants/config_sections.h"
#include "core/constants/keys/session.h"
#include "core/store/data_base.h"

namespace NetPort {
namespace {

constexpr int secondsPerHour = 3600;
/// The league levels that open the coast and the manors on servers too old to say.
constexpr std::pair<std::string_view, int> leagueFallbacks[] = {{"coastlv", 3}, {"manorlv", 2}};
constexpr std::string_view sentZoneKey = "timezone";
constexpr std::string_view storedZoneKey = "gameser_timezone";

// Saves a row only if the object holds its value, so a missing key cannot overwrite a stored
// number with the initial 0.
void store(const ConfigEntry& entry, const Reply& values) {
  int value = 0;
  if (entry.isList) {
    const auto list = values.array(entry.key);
    if (list) DataBase::saveArrayValueInPriceFile(entry.key, getIntVector(list), entry.section);
  } else if (entry.key == storedZoneKey) {
    // The zone is sent in seconds under one name and stored in hours under another: 28800 becomes
    // 8.
    if (values.update(sentZoneKey, value))
      DataBase::saveValueInPriceFile(entry.key, value / secondsPerHour, entry.section);
  } else if (values.update(entry.key, value)) {
    DataBase::saveValueInPriceFile(entry.key, value, entry.section);
  }
}

void storeLeagueFallbacks(const Reply& league) {
  for (const auto& [name, level] : leagueFallbacks) {
    if (!league.has(name)) DataBase::saveValueInPriceFile(name, level, section::league);
  }
}

ManorData readManor(const Reply& entry) {
  ManorData manor;
  // The field table pairs a key with a member, so a new number needs a row there and no change
  // here.
  for (const auto& field : manorFields) manor.*field.member = entry.integer(field.key);
  return manor;
}

}  // namespace

void updateConfigFile(const Reply& config) {
  int version = 0;
  if (!config.update(key::ver, version)) return;

  // The batch needs a name: as a temporary it would end on this line, before the saves below.
  const Record::Batch batch(DataBase::configRecord());
  DataBase::saveValueInPriceFile(key::ver, version, section::version);
  for (const auto& entry : configTable()) {
    if (!entry.comesWithReplies()) store(entry, config.object(entry.section));
  }
  if (const auto league = config.object(section::league)) storeLeagueFallbacks(league);
  if (const auto manors = config.array(section::manor)) DataBase::saveManorTable(manors.list(readManor));
  DataBase::readAllConfig();
}

std::vector<int> getIntVector(const ReplyArray& array) {
  std::vector<int> numbers;
  for (int index = 0; index < array.count(); ++index) {
    // Skipped elements close up, so positions can shift: 3, a text, 5 gives 3, 5.
    if (array.holdsInteger(index)) numbers.push_back(array.integer(index));
  }
  return numbers;
}

}  // namespace NetPort
