#include "core/config/wizard_tables.h"

#include <algorithm>

#include "core/constants/resources.h"
#include "core/files.h"
#include "core/localized_files.h"
#include "core/split.h"
#include "core/text.h"
#include "platform/engine/base/service.h"
#include "platform/engine/resource/files.h"

namespace DataBase {
namespace {

using Columns = std::vector<int>;
constexpr std::size_t wizardColumns = 25;
constexpr std::size_t skillColumns = 6;

/// The rows of a table with the text they were read from: each login reads the tables again, and a file that is the
/// same as before is not parsed again.
template <class Row>
struct Table {
  std::string text;
  std::vector<Row> rows;
};

struct WizardTables {
  Table<WizardData> steps;
  Table<WizardSkillData> skills;
};

/// Column 7 means nothing to the client.
WizardData toStep(const Columns& column) {
  return {.id = column[0],
          .type = column[1],
          .grade = column[2],
          .level = column[3],
          .goldPerFeed = column[4],
          .blueEnergyPerFeed = column[5],
          .redEnergyPerFeed = column[6],
          .expNeeded = column[8],
          .evolveGold = column[9],
          .evolveMaterials = {{{column[10], column[11]}, {column[12], column[13]}}},
          .attributeType = column[14],
          .attributeValue = column[15],
          .attributeTotals = {column[16], column[17], column[18], column[19], column[20], column[21], column[22],
                              column[23]},
          .maxSkillLevel = column[24]};
}

WizardSkillData toSkill(const Columns& column) {
  return {column[0], column[1], column[2], column[3], column[4], column[5]};
}

template <class Row>
void readRows(Table<Row>& table, std::string_view file, std::size_t width, Row (*toRow)(const Columns&)) {
  std::string text =
      engine::files::read(Utility::findResource(folder::language, Utility::getConfigXmlPath(file))).value_or("");
  if (!table.rows.empty() && text == table.text) return;
  table.rows.clear();
  for (const auto& line : Utility::splitLines(text)) {
    Columns columns;
    for (const auto& field : Utility::splitArgString(line, ",")) columns.push_back(Utility::toInt(field));
    if (columns.size() >= width) table.rows.push_back(toRow(columns));
  }
  table.text = std::move(text);
}

template <class Row, class Matches>
std::optional<Row> firstRow(const std::vector<Row>& rows, Matches matches) {
  const auto found = std::find_if(rows.begin(), rows.end(), matches);
  return found == rows.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void readWizardConfig() {
  auto& tables = engine::service<WizardTables>();
  readRows(tables.steps, "wizard.csv", wizardColumns, toStep);
  readRows(tables.skills, "wizardskill.csv", skillColumns, toSkill);
}

const std::vector<WizardData>& wizardTable() { return engine::service<WizardTables>().steps.rows; }

const std::vector<WizardSkillData>& wizardSkillTable() { return engine::service<WizardTables>().skills.rows; }

std::optional<WizardData> getWizardDataWithId(int id) {
  return firstRow(wizardTable(), [&](const auto& row) { return row.id == id; });
}

std::optional<WizardData> getWizardData(int type, int grade, int level) {
  return firstRow(wizardTable(),
                  [&](const auto& row) { return row.type == type && row.grade == grade && row.level == level; });
}

std::optional<WizardSkillData> getWizardSkillData(int skillId, int level) {
  return firstRow(wizardSkillTable(), [&](const auto& row) { return row.skillId == skillId && row.level == level; });
}

}  // namespace DataBase
