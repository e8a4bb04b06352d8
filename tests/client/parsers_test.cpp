/*
 * Feeds hand-built server objects to the battle and item parsers and checks the structures that
 * come back or the battle record they update. The cases lean on what is absent, out of range or
 * too long, since that is where a parser must supply a default, keep the old value or drop the
 * surplus. Names come from word files that a test writes into its own mounted folder before
 * parsing. Some results also depend on switches in the shared model, which a test turns on halfway
 * through to compare both outcomes.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "client/battle/battle.h"
#include "client/battle/battle_parsers.h"
#include "client/client.h"
#include "client/items/item_parsers.h"
#include "client/player/system_buff.h"
#include "core/config/catalogue.h"
#include "core/localized_files.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using sfs::Array;
using sfs::Bytes;
using sfs::Object;

// GoogleTest builds a new fixture for each test, so the mounted folder lasts for one test and a
// test that checks names has to write its words itself.
class Parsers : public testing::Test {
 protected:
  // Keys and texts go into the XML as they are, so a caller must avoid or escape characters such
  // as an ampersand.
  void addWords(const std::string& file, const std::map<std::string, std::string>& words) {
    std::string entries;
    for (const auto& [key, text] : words) entries += fmt::format("<key>{}</key><string>{}</string>", key, text);
    folder_.write("word/en.lproj/" + file, plistText(entries));
  }

  static BattleHero player(const Object& fighter) { return NetPort::getBattleHeroFromObj(fighter, HeroKind::Player); }

  // Reduces an item to its three gem slots: 0 is an open, empty slot and -1 a locked one.
  static std::array<int, 3> gemIds(const Object& item) {
    const auto gems = NetPort::getEquFromObj(item)->gem;
    return {gems[0].iId, gems[1].iId, gems[2].iId};
  }

 private:
  MountedFolder folder_;
};

TEST_F(Parsers, ItemsAreNamedByTheWordFilesAndElseByTheServer) {
  addWords("equipmentName.plist", {{"1001", "Sword"},
                                   {"20-1", "Iron "},
                                   {"20-2", "Jade "},
                                   {"441", "Crown"},
                                   {"part1", "Cap"},
                                   {"part3", "Mail"},
                                   {"part7", "Ring"},
                                   {"part8", "Belt"}});
  addWords("suitName.plist", {{"1", "First "}, {"4", "Wolf "}, {"25", "Bear "}, {"1002", "Star "}});
  addWords("coatName.plist", {{"20007", "Monk"}, {"20007_c", "Hermit"}, {"evo", "True "}});

  // An id with its own entry takes that name, as 441 does. Others are joined from two files: 11 is
  // 20-1 plus part1, 17 is 20-2 plus part7, 235 is suit 4 plus part8, and 705 is suit 1 plus
  // part3. Item 1002 falls back to the name sent, because 1002 is a key in the suit file only.
  const std::map<int, std::string> names{
      {1001, "Sword"},    {11, "Iron Cap"},   {17, "Jade Ring"},   {441, "Crown"}, {235, "Wolf Belt"},
      {451, "Bear Mail"}, {725, "Star Belt"}, {705, "First Mail"}, {1002, "Sent"}, {20007, "Monk"}};
  for (const auto& [id, name] : names) {
    EXPECT_EQ(NetPort::getItemFromObj(Object{{"id", id}, {"name", "Sent"}})->sName, name) << id;
  }
  // Has to follow the loop, which expects the plain name Monk for 20007. With this mode on the
  // entry with the _c suffix is taken, and the evolved coat gets the evo word in front.
  Utility::setAltArtMode(true);
  EXPECT_EQ(NetPort::getCoatFromObj(Object{{"id", 20007}, {"evo", true}})->sName, "True Hermit");
}

TEST_F(Parsers, GemSlotsAreLockedByTypeUntilTheServerSaysOtherwise) {
  EXPECT_EQ(gemIds({{"type", 0}}), (std::array{0, 0, 0}));
  EXPECT_EQ(gemIds({{"type", 3}}), (std::array{0, -1, -1}));
  // The switch opens the third slot for type 3 and leaves the second locked.
  model().systemBuff.openGemFuse = true;
  EXPECT_EQ(gemIds({{"type", 3}}), (std::array{0, -1, 0}));

  const auto gems = NetPort::getEquFromObj(Object{{"gem1", Object{{"id", 1}, {"lv", 9}}},
                                                  {"gem2", Object{{"id", 7}, {"lv", 2}, {"att", 5}, {"att2", 3}}}})
                        ->gem;
  EXPECT_EQ(gems[0].iLevel, 0);
  EXPECT_EQ(gems[1].iLevel, 2);
  // Two attributes share one number: att2 * 1000 + att, here 3 * 1000 + 5.
  EXPECT_EQ(gems[1].iAtt, 3005);
}

TEST_F(Parsers, EquipmentKeepsAsManyAttributesAsItHasRoomFor) {
  // The same four entries go into all three lists, so a position means the same attribute in each.
  // Only the second carries a value.
  const Array four{Object{{"att", 3}}, Object{{"att", 8}, {"val", 40}}, Object{{"att", 9}}, Object{{"att", 1}}};
  const auto equipment =
      NetPort::getEquFromObj(Object{{"batt", four}, {"satt", four}, {"aatt", four}, {"eng", 8}, {"price", 30}});
  EXPECT_EQ(equipment->baseAtt[1].iVal, 40);
  EXPECT_EQ(equipment->suitAtt[2].iAtt, 9);
  // The engraving names attribute 8, which stands second in the array, hence index 1.
  EXPECT_EQ(equipment->getEngraveAttIndex(), 1);
  EXPECT_EQ(equipment->getAttIdByAttIndex(3), 1);
  // One past the last entry gives -1 instead of a read beyond the list.
  EXPECT_EQ(equipment->getAttIdByAttIndex(4), -1);
  // A price sent without a type still sets the price type, to 2; with no price at all it stays 0.
  EXPECT_EQ(equipment->iPriceType, 2);
  EXPECT_EQ(NetPort::getEquFromObj(Object{})->iPriceType, 0);
}

TEST_F(Parsers, ACoatsLevelAndLookFollowItsUpgrades) {
  g_coatid_4 = {20007};
  // The level shown is 3 * uplv - 2 but at least 1: 4 gives 10, 26 gives 76, and 0 gives 1 instead
  // of -2. For a coat listed in g_coatid_4 the look changes at 27, from 7 to 70.
  for (const auto [upLevel, shown, look] : {std::array{0, 1, 7}, {4, 10, 7}, {26, 76, 7}, {27, 79, 70}}) {
    const auto coat = NetPort::getCoatFromObj(Object{{"id", 20007}, {"uplv", upLevel}});
    EXPECT_EQ(coat->iShowLevel, shown);
    EXPECT_EQ(coat->iCoatId, look);
    // A fighter gets the same look from cid and clv, but keeps the 20000 that the coat's own id
    // drops.
    EXPECT_EQ(player({{"cid", 20007}, {"clv", upLevel}}).iCoatId, 20000 + look);
  }
}

TEST_F(Parsers, APetIsEvolvedOnlyFromItsFirstEvolutionLevelAndHasTwoKindsOfLock) {
  // The evo flag alone is not enough: at evolution level 0 the id stays as sent. At level 2 below,
  // 1000 is added.
  EXPECT_EQ(NetPort::getPetFromObj(Object{{"id", 30005}, {"evo", true}, {"evolv", 0}})->iItemId, 30005);
  const auto pet = NetPort::getPetFromObj(Object{{"id", 30005},
                                                 {"evo", true},
                                                 {"evolv", 2},
                                                 {"sk", Bytes(14, 200)},
                                                 {"sklk", Bytes{0, 2}},
                                                 {"evosklk", Bytes{1, 2}}});
  EXPECT_EQ(pet->iItemId, 31005);
  // 200 does not fit in a signed byte, where it would read as -56, so this also shows that the
  // cells are taken as unsigned.
  EXPECT_EQ(pet->skillCells.back(), 200);
  // The two lock lists are coded differently: a 2 locks an ordinary skill, whereas among the
  // evolved skills 1 means locked and 2 does not.
  EXPECT_TRUE(pet->skillLocks[1]);
  EXPECT_EQ(pet->vEvoSkillLockList, (std::vector{true, false}));
}

TEST_F(Parsers, AFighterGetsWhatTheServerLeavesOut) {
  const BattleHero bare = player({{"ctype", 9}, {"ptype", 2}, {"sk1", 7}, {"cesk1", 4}, {"wsid", 3}});
  // Type 9 is outside 1 to 3 and gets replaced. The test fixes only the range, and the coat id
  // must then agree with whichever type was chosen.
  EXPECT_TRUE(bare.iCoatType >= 1 && bare.iCoatType <= 3);
  EXPECT_EQ(bare.iCoatId, 2000 + bare.iCoatType);
  // A pet type without a pet id counts as no pet.
  EXPECT_EQ(bare.iPetType, -1);
  // The number in the key is the index: sk1 fills the second of six places and the rest hold -1.
  EXPECT_EQ(bare.vSkillList, (std::vector{-1, 7, -1, -1, -1, -1}));
  EXPECT_TRUE(bare.vCoatEvoSkillList.empty());
  EXPECT_EQ(bare.iWizardSkillId, 0);

  // Until this is on, the wizard skill that was sent reads as 0.
  model().systemBuff.wizard = true;
  const BattleHero full =
      player({{"pid", 30001}, {"pelv", 3}, {"plv", 9}, {"skres", std::vector<bool>(12, true)}, {"wsid", 3}});
  // An evolution level of 3 moves the pet to its evolved id, 1000 higher, and is also used as its
  // level in place of the 9 in plv.
  EXPECT_EQ(full.iPetId, 31001);
  EXPECT_EQ(full.iPetLevel, 3);
  EXPECT_TRUE(full.skillDefyList.back());
  EXPECT_EQ(full.iWizardSkillId, 3);
}

TEST_F(Parsers, ABattleReplacesTheRecordAndFightersAndKeepsWhatIsNotSent) {
  addWords("monsterName.plist", {{"7", "Wolf"}});
  const BattleInfo& battle = client().battle.battleInfo;
  const Array side{Object{{"name", "7"}}};
  // Holds the record both as text and as bytes; the bytes win. Both sides carry the same fighter,
  // so any difference in the names comes from how the side is read.
  const Object bat{
      {"video", "text"}, {"videobyte", Bytes{'o', 'k'}}, {"win", true}, {"hlist1", side}, {"hlist2", side}};
  NetPort::updateBattleInfo(bat, true, HeroKind::StageMonster);
  EXPECT_EQ(battle.sVideo, "ok");
  EXPECT_EQ(battle.vHeroList1.at(0).sName, "7");
  // The kind passed in applies to the second side, so its name 7 is looked up among the monsters
  // while the first side keeps the raw text.
  EXPECT_EQ(battle.vHeroList2.at(0).sName, "Wolf");

  // The record and the fighters are emptied when they are left out, but the result of the last
  // battle is kept.
  NetPort::updateBattleInfo({}, false, HeroKind::Player);
  EXPECT_TRUE(battle.sVideo.empty() && battle.vHeroList2.empty() && battle.isWin);
}

TEST_F(Parsers, RewardItemsTakeTheirKindFromTheirId) {
  Array items;
  // Six ids make five kinds: the 0 is skipped, and a new kind begins at each multiple of 10000.
  for (const int id : {9999, 10000, 0, 20000, 30000, 40000}) items.push_back(Object{{"id", id}});
  NetPort::updateBattlePrizeInfo(Object{{"gold", 5}, {"item", items}});
  const BattleInfo& battle = client().battle.battleInfo;
  std::vector<int> kinds;
  for (const ItemRef& item : battle.vItemList) kinds.push_back(static_cast<int>(item->iKind));
  EXPECT_EQ(kinds, (std::vector{1, 2, 3, 4, 5}));

  // Rewards do not add up over replies; an empty one takes the gold back from 5 to 0 and clears
  // the items.
  NetPort::updateBattlePrizeInfo({});
  EXPECT_TRUE(battle.iGold == 0 && battle.vItemList.empty());
}

}  // namespace
