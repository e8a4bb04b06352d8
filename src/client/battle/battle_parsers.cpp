/*
 * Turns the fighters and the "bat" of a reply into `BattleHero` values and the model's single
 * `battleInfo`. A fighter is read in a fixed order, skills and evolution levels first, because the
 * pet's id and level depend on them. The fight and its rewards are stored by separate calls into
 * the same `battleInfo`, so a later reply overwrites an earlier one. `BattleResults` runs the same
 * functions with its own choices: players on both sides, 0 for an absent skill and no rewards.
 */
#include "client/battle/battle_parsers.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "client/battle/battle.h"
#include "client/client.h"
#include "client/items/item_parsers.h"
#include "client/player/system_buff.h"
#include "core/coat_looks.h"
#include "core/constants/keys/battle.h"
#include "core/constants/keys/common.h"
#include "core/random.h"
#include "core/words.h"

namespace {

/// The key of one of a row of values: "sk0", "sk1" and so on.
std::string numbered(std::string_view prefix, int index) { return fmt::format("{}{}", prefix, index); }

std::string readName(const Reply& fighter, HeroKind kind) {
  std::string name = fighter.text(key::name);
  if (kind == HeroKind::StageMonster) return Utility::getWordWithFile("monsterName.plist", name);
  if (kind == HeroKind::TowerMonster) return Utility::getWordWithFile("towermonsterName.plist", name);
  return name;
}

// One number is sent for each of hp and sp, so a fighter starts with both full. `iCurFp` is not
// read and stays 0.
void readAttributes(const Reply& fighter, BattleHero& hero) {
  hero.iLevel = fighter.integer(key::lv);
  hero.iCurHp = hero.iMaxHp = fighter.integer(key::hp);
  hero.iCurSp = hero.iMaxSp = fighter.integer(key::sp);
  hero.iMaxFp = fighter.integer(key::eneUp);
  hero.iSpeed = fighter.integer(key::spe);
  hero.iMaxAttack = fighter.integer(key::max);
  hero.iMinAttack = fighter.integer(key::min);
  hero.iDefend = fighter.integer(key::def);
  hero.iHit = fighter.integer(key::hit);
  hero.iDodge = fighter.integer(key::dod);
  hero.iCritical = fighter.integer(key::cri);
  hero.iBreakDef = fighter.integer(key::bre);
  hero.iToughness = fighter.integer(key::tou);
  hero.iWeaponId = fighter.integer(key::wid);
}

void readCoat(const Reply& fighter, BattleHero& hero) {
  constexpr int plainCoats = 2000, plainCoatCount = 3;

  hero.iCoatId = fighter.integer(key::cid);
  hero.iCoatType = fighter.integer(key::cType);
  // A fighter without a coat gets one of the plain ones by chance: a roll of 2 gives type 2 and id
  // 2002. The roll is made at each parse, so the same fighter may look different the next time.
  if (hero.iCoatId == 0) {
    hero.iCoatType = Utility::getIntRandom(1, plainCoatCount);
    hero.iCoatId = plainCoats + hero.iCoatType;
  }
  hero.iCoatLevel = fighter.integer(key::clv);
  // The look depends on the level too, so `iCoatLevel` must be read before this. From here on
  // `iCoatId` is the item id of a look and no longer the id that was sent.
  const int look = Utility::getSuperCoatId(Utility::getCoatId(hero.iCoatId), hero.iCoatLevel);
  hero.iCoatId = itemId::ofCoatLook(look);
}

/// Needs the pet's evolution level, which comes with the skills.
void readPet(const Reply& fighter, BattleHero& hero) {
  const bool evolved = hero.iPetEvoLevel > 0;
  // A pet sent as 3005 with evolution level 2 becomes 4005 at level 2, whatever its ordinary
  // level; with evolution level 0 it stays 3005 and takes the ordinary level.
  hero.iPetId = safeAdd(fighter.integer(key::pid), evolved ? EmhPet::evolvedIdStep : 0);
  hero.iPetType = hero.iPetId == 0 ? -1 : fighter.integer(key::pType);
  hero.iPetLevel = evolved ? hero.iPetEvoLevel : fighter.integer(key::plv);
}

}  // namespace

std::vector<int> NetPort::readSkillSlots(const Reply& fighter, int absentSkill) {
  std::vector<int> skills;
  // A slot left out is still pushed, as `absentSkill`, so the index in the list is always the
  // slot's number.
  for (int slot = 0; slot < BattleHero::skillCount; ++slot) {
    skills.push_back(fighter.integer(numbered(key::sk, slot), absentSkill));
  }
  return skills;
}

BattleHero NetPort::getBattleSkillsFromObj(const Reply& fighter, int absentSkill) {
  BattleHero hero;
  hero.vSkillList = readSkillSlots(fighter, absentSkill);
  for (int slot = 0; slot < std::ssize(hero.petSkills); ++slot) {
    hero.petSkills[slot] = fighter.integer(numbered(key::psk, slot), absentSkill);
  }
  const ReplyArray defied = fighter.array(key::skRes);
  for (int master = 0; master < std::ssize(hero.skillDefyList); ++master) {
    hero.skillDefyList[master] = defied.flag(master);
  }
  hero.iAmuletSkill = fighter.integer(key::amuSk);

  hero.iPetEvoLevel = fighter.integer(key::peLv);
  hero.iPetEvoSkill0 = fighter.integer(key::peSk0);
  hero.iPetEvoSkill1 = fighter.integer(key::peSk1);
  hero.iCoatEvoLevel = fighter.integer(key::ceLv);
  // No count is sent with these skills, so reading stops at the first missing index: of 0, 1 and
  // 3, only 0 and 1 would be kept.
  for (int index = 0; fighter.has(numbered(key::ceSk, index)); ++index) {
    hero.vCoatEvoSkillList.push_back(fighter.integer(numbered(key::ceSk, index)));
  }
  return hero;
}

BattleHero NetPort::getBattleHeroFromObj(const Reply& fighter, HeroKind kind, int absentSkill) {
  BattleHero hero = getBattleSkillsFromObj(fighter, absentSkill);
  hero.sName = readName(fighter, kind);
  readAttributes(fighter, hero);
  readCoat(fighter, hero);
  readPet(fighter, hero);
  // Without the wizard buff in the model both fields keep their 0, even if the reply carries them.
  if (model().systemBuff.wizard) {
    hero.iWizardSkillId = fighter.integer(key::wsid);
    hero.iWizardSkillLevel = fighter.integer(key::wslv);
  }
  return hero;
}

void NetPort::updateBattleInfo(const Reply& bat, bool flag, HeroKind enemyKind, int absentSkill) {
  const auto readSide = [&](std::string_view list, HeroKind kind) {
    return bat.list(list, [&](const Reply& fighter) { return getBattleHeroFromObj(fighter, kind, absentSkill); });
  };

  BattleInfo& battle = model().battle.battleInfo;
  // This sum is not read from "bat". Clearing it keeps an earlier stage fight's gold out of this
  // one, so a caller that has a new sum must set it after this call.
  battle.iMerGold = 0;
  battle.fightFlag = flag;
  // The bytes win when a reply holds both forms of the record.
  battle.sVideo = bat.has(key::videoByte) ? bat.bytesAsText(key::videoByte) : bat.text(key::video);
  battle.vHeroList1 = readSide(key::hList1, HeroKind::Player);
  battle.vHeroList2 = readSide(key::hList2, enemyKind);
  // The record and the fighters above are replaced each time, but these five change only if sent.
  // A "bat" without the outcome leaves `isWin` as the previous fight set it.
  bat.update(key::win, battle.isWin);
  bat.update(key::name1, battle.sName1);
  bat.update(key::name2, battle.sName2);
  bat.update(key::fName, battle.sFname);
  bat.update(key::type, battle.iType);
}

void NetPort::updateBattlePrizeInfo(const Reply& reply) {
  BattleInfo& battle = model().battle.battleInfo;
  battle.iGold = reply.integer(key::gold);
  battle.iRepu = reply.integer(key::repu);
  battle.iExp = reply.integer(key::exp);
  battle.iStar = reply.integer(key::star);
  battle.iStarType = reply.integer(key::sType);
  battle.vItemList = reply.list(key::item, getItemFromObj);
}

BattleHero BattleResults::getBattleHeroFromObj(const Reply& fighter) {
  return NetPort::getBattleHeroFromObj(fighter, HeroKind::Player, 0);
}

void BattleResults::updateBattleInfo(const Reply& bat) {
  NetPort::updateBattleInfo(bat, false, HeroKind::Player, 0);
  // Replaces the either-or choice that `NetPort::updateBattleInfo` has just made: here the two
  // fields are parts of one record, and the text part goes first.
  model().battle.battleInfo.sVideo = bat.text(key::video) + bat.bytesAsText(key::videoByte);
  // The call above leaves the rewards alone, so without this line those of an earlier fight would
  // show with this one.
  NetPort::updateBattlePrizeInfo({});
}
