/*
 * Checks how stored numbers and data files end up in the global configuration values. A test saves
 * values by key and section or writes a file into a mounted folder, runs one of the readers, and
 * then looks at the globals or asks the table functions. The globals are shared by the whole
 * process, so what a reader leaves alone matters as much as what it sets.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/config/adventure.h"
#include "core/config/catalogue.h"
#include "core/config/config_store.h"
#include "core/config/equipment.h"
#include "core/config/league.h"
#include "core/config/manor_table.h"
#include "core/config/soul.h"
#include "core/config/system.h"
#include "core/config/vip_allowances.h"
#include "core/config/wizard_tables.h"
#include "platform/engine/base/service.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using namespace DataBase;
using testing::ElementsAre;

class Config : public testing::Test {
 protected:
  MountedFolder folder;
};

TEST_F(Config, AbsentKeysWipeTheirDefaultsExceptTheGuardedOnes) {
  // These values count as unusable for guarded settings: after -1 is stored for the map,
  // g_atlas_iMaxMap remains at its default of 18.
  saveValueInPriceFile("map", -1, "atlas");
  saveValueInPriceFile("maxlv", 0, "explore");
  saveValueInPriceFile("relv", 0, "explore");
  readAllConfig();
  // The default is 12, but the key is absent and this setting has no guard, so reading replaces it
  // with 0.
  EXPECT_EQ(g_equ_iMaxBagPage, 0);
  EXPECT_EQ(g_soul_iReqLvRepeat, 0);
  EXPECT_EQ(g_soul_iReqLvOneKey, 50);
  EXPECT_EQ(g_soul_iMaxLevl, 10);
  EXPECT_EQ(g_atlas_iMaxMap, 18);
  EXPECT_EQ(g_sys_iReqLvSkipbattle, 40);
  EXPECT_EQ(g_server_timezone, 8);
  EXPECT_EQ(g_tower_iPriceFloor1, 10000);
}

TEST_F(Config, StoredNumbersOutliveARestartAndTheGlobalsDoNot) {
  saveValueInPriceFile("map", 25, "atlas");
  saveArrayValueInPriceFile("tourrepu", {7, 8, 9}, "league");
  // The shorter list replaces the longer one. The stored size of 2 decides how many entries are
  // read back, so the earlier 9 does not reappear.
  saveArrayValueInPriceFile("tourrepu", {5, 6}, "league");
  EXPECT_THAT(folder.read("config_"), testing::HasSubstr("<league_tourrepu_size>2</league_tourrepu_size>"
                                                         "<league_tourrepu0>5</league_tourrepu0>"));
  readAllConfig();

  // Shutting down puts the globals back to their defaults, so the values checked after the next
  // read can come only from the stored record.
  engine::shutDownServices();
  EXPECT_EQ(g_atlas_iMaxMap, 18);
  EXPECT_EQ(g_equ_iMaxBagPage, 12);
  EXPECT_TRUE(g_league_vRepu.empty());

  // The folder has to be mounted again before the second read can find the record.
  folder.mount();
  readAllConfig();
  EXPECT_EQ(g_atlas_iMaxMap, 25);
  EXPECT_THAT(g_league_vTourRepu, ElementsAre(5, 6));
  // Nothing was saved for this list by name. It takes its numbers from tourrepu.
  EXPECT_THAT(g_league_vRepu, ElementsAre(5, 6));
}

TEST_F(Config, ReloadingTheEquipmentSectionWipesOnlyThePricesThatItLists) {
  g_equ_iPriceBuyBagBase = g_equ_iPriceDisenchantBase = 30;
  // Reading another section must leave both prices at 30. Reading equ then clears the one it looks
  // up and finds absent, and leaves the other.
  readConfig("skill");
  EXPECT_EQ(g_equ_iPriceBuyBagBase, 30);
  readConfig("equ");
  EXPECT_EQ(g_equ_iPriceBuyBagBase, 0);
  EXPECT_EQ(g_equ_iPriceDisenchantBase, 30);
  EXPECT_EQ(g_sys_maxlv, 80);
}

TEST_F(Config, ManorsAreSortedByIdAndShortColumnsReadAsZero) {
  saveArrayValueInPriceFile("id", {30, 10, 20}, "manor");
  saveArrayValueInPriceFile("type", {3, 5, 2}, "manor");
  // The columns are joined by position before the rows are sorted. The single 300 belongs to the
  // first id, 30, and must move to the end with it instead of landing on id 10.
  saveArrayValueInPriceFile("value", {300}, "manor");
  readConfig("manor");
  using testing::FieldsAre;
  EXPECT_THAT(manorTable(),
              ElementsAre(FieldsAre(10, 5, 0, 0, 0), FieldsAre(20, 2, 0, 0, 0), FieldsAre(30, 3, 0, 300, 0)));
  EXPECT_EQ(getManorType(20), 2);
  // An unknown id has type 1, while the look-up of the whole row comes back empty.
  EXPECT_EQ(getManorType(99), 1);
  EXPECT_FALSE(getManorDate(99));
}

TEST_F(Config, AnAllowanceOutsideItsListIsZero) {
  saveArrayValueInPriceFile("limit", {4, 5}, "explore");
  saveArrayValueInPriceFile("hplimit", {1, 2}, "system");
  readAllConfig();
  // The two lists count differently. Soul summons start at 1, so 1 gives the first entry, 4.
  // Energy purchases start at 0, so 1 gives the second entry, 2.
  EXPECT_EQ(getVipTimes(VipAllowance::soulSummons, 1), 4);
  EXPECT_EQ(getVipTimes(VipAllowance::soulSummons, 0), 0);
  EXPECT_EQ(getVipTimes(VipAllowance::energyPurchases, 1), 2);
  EXPECT_EQ(getVipTimes(VipAllowance::energyPurchases, 2), 0);
  // A kind that the function does not know gives -1, which sets it apart from the 0 of a position
  // outside the list.
  EXPECT_EQ(getVipTimes(static_cast<VipAllowance>(9), 3), -1);
}

TEST_F(Config, DataFilesOverrideOnlyWhatTheirOwnSectionLists) {
  std::string tenPrices;
  // Doubled braces are fmt's way to write a literal brace, so the first entry reads {0,70}.
  for (int index = 0; index < 10; ++index) tenPrices += fmt::format("<string>{{{},70}}</string>", index);
  folder.write("configXml/price.xml",
               plistText("<key>0</key><dict><key>price</key><array>" + tenPrices + "</array></dict>"));
  folder.write("configXml/coatId.xml",
               plistText("<key>0</key><dict><key>coatid_1</key><array/></dict>"
                         "<key>9</key><dict><key>petid</key><array><string>30007</string></array></dict>"));
  readPrice();
  readCoatPetId();
  // Ten prices are offered but the table ends with index 7, so the entries 8 and 9 are not taken.
  EXPECT_THAT(s_fPrice.back(), testing::FieldsAre(7, 70));
  EXPECT_THAT(g_petid, ElementsAre(30007));
  // The empty coatid_1 list in the file does not clear the ids already there, whereas petid under
  // key 9 is taken over.
  EXPECT_EQ(g_coatid_1.size(), 14);
}

TEST_F(Config, TotemRowsThatAreTooShortAreSkippedAndAChangedFileIsReadAgain) {
  // From the fifth column on, each cell holds its own zero-based column number, so an expected
  // value such as 8 or 13 names the column it must come from.
  const std::string columns = ",4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23";
  // The first row has 24 cells and is too short; the second has 26 and is kept. The blank line
  // between them must do no harm.
  folder.write("EN/configXml/wizard.csv", "1,1,1,1" + columns + "\n\n2,1,1,2" + columns + ",24,25\n");
  // The other line ending is used here, and the last cell must still read as the number 40. The
  // first row lacks that cell and is skipped.
  folder.write("configXml/wizardskill.csv", "1,7,1,250,3\r\n2,7,2,500,6,40\r\n");
  readAllConfig();
  EXPECT_FALSE(getWizardDataWithId(1));
  const auto step = getWizardData(1, 1, 2).value();
  EXPECT_EQ(step.expNeeded, 8);
  EXPECT_EQ(step.evolveMaterials[1].count, 13);
  EXPECT_EQ(step.attributeTotals.back(), 23);
  EXPECT_EQ(step.maxSkillLevel, 24);
  EXPECT_FALSE(getWizardSkillData(7, 1));
  EXPECT_EQ(getWizardSkillData(7, 2).value().holyWaterPrice, 40);

  folder.write("configXml/wizardskill.csv", "2,7,2,500,6,45\r\n3,7,3,750,9,50\r\n");
  readAllConfig();
  EXPECT_EQ(getWizardSkillData(7, 2).value().holyWaterPrice, 45);
  EXPECT_EQ(getWizardSkillData(7, 3).value().holyWaterPrice, 50);
  // The totem file did not change, and its rows must survive the second read.
  EXPECT_EQ(getWizardData(1, 1, 2).value().maxSkillLevel, 24);
}

}  // namespace
