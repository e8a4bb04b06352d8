#include "core/config/manor_table.h"

#include <algorithm>

#include "core/checked.h"
#include "core/config/config_store.h"
#include "core/constants/config_sections.h"
#include "core/store/data_base.h"
#include "platform/engine/base/service.h"

namespace DataBase {
namespace {

struct ManorTable {
  std::vector<ManorData> manors;
};

}  // namespace

const std::vector<ManorData>& manorTable() { return engine::service<ManorTable>().manors; }

void readManorTable() {
  std::vector<ManorData> manors(readArrayValueInPriceFile("id", section::manor).size());
  for (const auto& field : manorFields) {
    const auto column = readArrayValueInPriceFile(field.key, section::manor);
    for (std::size_t row = 0; row < manors.size(); ++row) manors[row].*field.member = valueAt(column, row);
  }
  std::stable_sort(manors.begin(), manors.end(),
                   [](const auto& left, const auto& right) { return left.id < right.id; });
  engine::service<ManorTable>().manors = std::move(manors);
}

void saveManorTable(const std::vector<ManorData>& manors) {
  const Record::Batch batch(configRecord());
  for (const auto& field : manorFields) {
    std::vector<int> column;
    for (const auto& manor : manors) column.push_back(manor.*field.member);
    saveArrayValueInPriceFile(field.key, column, section::manor);
  }
}

std::optional<ManorData> getManorDate(int id) {
  const auto* manor = findBy(manorTable(), &ManorData::id, id);
  return manor ? std::optional(*manor) : std::nullopt;
}

int getManorType(int id) {
  int type = 1;
  for (const auto& manor : manorTable()) {
    if (manor.id == id) type = manor.type;
  }
  return type;
}

}  // namespace DataBase
