/*
 * Turns server replies into the shared, immutable item objects that the rest of the client holds.
 * getItemFromObj picks a kind by comparing the id with rising thresholds and hands the same reply
 * to that kind's parser, which fills a local object and ends with shareItem. The helpers in the
 * unnamed namespace fill the parts that are long or common to several kinds. The order of reads
 * matters where names, shown levels and looks are derived from fields set earlier.
 */
#include "client/items/item_parsers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/coat_looks.h"
#include "core/config/equipment.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"

namespace {

// The values are positional, so attribute, value and maximum must keep the order in which
// AttributeValue takes them.
AttributeValue readAttribute(const Reply& attribute) {
  return {attribute.integer(key::att), attribute.integer(key::val), attribute.integer(key::max)};
}

/// As many as fit; the server's further ones are ignored.
template <std::size_t size>
void readAttributes(const ReplyArray& list, std::array<AttributeValue, size>& row) {
  const std::vector<AttributeValue> attributes = list.list(readAttribute);
  // The smaller size bounds the copy: five attributes for a row of three copy three, while one
  // attribute leaves the other two cells as they were.
  std::copy_n(attributes.begin(), std::min(attributes.size(), size), row.begin());
}

void readGem(const Reply& gem, GemSlot& slot) {
  // An absent gem leaves the slot untouched, which lets a lock set beforehand by readGems survive.
  if (!gem) return;
  slot.iId = gem.integer(key::id);
  // The id is stored even when it names no gem; level and attribute are then left alone.
  if (!slot.holdsGem()) return;
  slot.iLevel = gem.integer(key::lv);
  slot.iAtt = gem.integer(key::att);
  slot.iVal = gem.integer(key::val);
}

void readGems(const Reply& item, EmhEquipment& equipment) {
  constexpr int secondAttributeFactor = 1000;
  auto& [first, second, third] = equipment.gem;
  // Locks are set before the gems are read, so a gem object in the reply overwrites them. Weapons
  // start with no lock; other equipment has its second slot locked, and its third too unless
  // openGemFuse is on.
  if (equipment.iType != EmhEquipment::weaponType) {
    second.iId = GemSlot::locked;
    if (!client().systemBuff.openGemFuse) third.iId = GemSlot::locked;
  }
  readGem(item.object(key::gem1), first);
  readGem(item.object(key::gem2), second);
  readGem(item.object(key::gem3), third);
  // This has to follow the readGem calls, because it combines the attribute just read for the
  // second gem with that gem's att2 and stores the result in its place.
  second.iAtt = steppedValue(second.iAtt, secondAttributeFactor, item.object(key::gem2).integer(key::att2));
}

void readCoatEvolution(const Reply& item, EmhCoat& coat) {
  coat.isEvolve = item.flag(key::evo);
  coat.iEvolveLevel = item.integer(key::evoLv);
  coat.vEvoSkillList = item.bytes(key::evoSk);
  // A coat keeps its lock bytes as they come, whereas getPetEvolveLocksFromObj turns a pet's into
  // booleans.
  coat.vEvoSkillLockList = item.bytes(key::evoSkLk);
  coat.iCoatStr = item.integer(key::coatStr);
  coat.iCoatAgi = item.integer(key::coatAgi);
  coat.iCoatSta = item.integer(key::coatSta);
  coat.iStrAdd = item.integer(key::strAdd);
  coat.iAgiAdd = item.integer(key::agiAdd);
  coat.iStaAdd = item.integer(key::staAdd);
}

// Base, added and total values arrive under separate keys. The total is taken as sent and not
// summed here, so changing one of the others does not adjust it.
void readCoatAttributes(const Reply& item, EmhCoat& coat) {
  coat.iBaseStr = item.integer(key::ostr);
  coat.iBaseAgi = item.integer(key::oagi);
  coat.iBaseSta = item.integer(key::osta);
  coat.fAddStr = static_cast<float>(item.integer(key::astr));
  coat.fAddAgi = static_cast<float>(item.integer(key::aagi));
  coat.fAddSta = static_cast<float>(item.integer(key::asta));
  coat.iTotalStr = item.integer(key::tstr);
  coat.iTotalAgi = item.integer(key::tagi);
  coat.iTotalSta = item.integer(key::tsta);
}

/// What every kind but equipment tells under the same keys.
void readPlaceAndPrice(const Reply& item, EmhItem& read) {
  read.iPos = item.integer(key::pos);
  read.iReq = item.integer(key::req);
  // In getEquFromObj the same key holds the suit id, so equipment must not be read through this
  // helper.
  read.iShopId = item.integer(key::sid);
  read.iPrice = item.integer(key::pr);
  read.iPriceType = item.integer(key::prty);
}

void readPetSkills(const Reply& item, EmhPet& pet) {
  const std::vector<int> skills = item.bytes(key::sk);
  const std::vector<int> locks = item.bytes(key::skLk);
  // The loop runs over the pet's cells and not over the received bytes, so bytes beyond the last
  // cell are ignored.
  for (int cell = 0; cell < EmhPet::skillCellCount; ++cell) {
    pet.skillCells[cell] = valueAt(skills, cell);
    pet.skillLocks[cell] = valueAt(locks, cell) != 0;
  }
  pet.vEvoSkillList = item.bytes(key::evoSk);
  // The two lock lists follow different rules: a byte of 2 locks a plain skill above but leaves an
  // evolution skill unlocked here.
  pet.vEvoSkillLockList = NetPort::getPetEvolveLocksFromObj(item);
}

}  // namespace

std::shared_ptr<const EmhEquipment> NetPort::getEquFromObj(const Reply& item) {
  constexpr int equipmentPriceType = 2;

  EmhEquipment equipment;
  equipment.iItemId = item.integer(key::id);
  equipment.setNameId(equipment.iItemId, item.text(key::name));
  equipment.iType = item.integer(key::type);
  equipment.iLevel = item.integer(key::lv);
  equipment.iQuality = item.integer(key::qua);
  equipment.iUpLevel = item.integer(key::upLv);
  // The maximum comes from the configuration, not from the reply.
  equipment.iMaxUpLevel = g_equ_iMaxLvRein;
  equipment.iUpValue = item.integer(key::upVa);
  equipment.iPos = item.integer(key::pos);
  equipment.iGold = item.integer(key::gold);
  equipment.iReq = item.integer(key::req);

  equipment.isSold = item.flag(key::sold);
  equipment.iShopId = item.integer(key::shopId);
  // The price type is set only if the reply carries a price; without one, both fields keep their
  // defaults.
  if (item.update(key::price, equipment.iPrice)) equipment.iPriceType = equipmentPriceType;

  readAttributes(item.array(key::batt), equipment.baseAtt);
  // Random attributes go into a vector, so unlike the fixed rows of base and suit attributes none
  // are cut off.
  equipment.vRandomAtt = item.list(key::aatt, readAttribute);
  equipment.iEngraveAtt = item.integer(key::eng);
  readGems(item, equipment);

  // A missing suit id leaves the default in place. getIsDecompose later takes an id above 0 as the
  // mark of a suit piece.
  item.update(key::sid, equipment.iSuitId);
  equipment.iSuitLevel = item.integer(key::suLv);
  equipment.vSuitList = item.integers(key::suits);
  readAttributes(item.array(key::satt), equipment.suitAtt);
  equipment.iCoatId = item.integer(key::cid);
  equipment.coatAtt = readAttribute(item.object(key::catt));
  return shareItem(std::move(equipment));
}

std::shared_ptr<const EmhCoat> NetPort::getCoatFromObj(const Reply& item) {
  EmhCoat coat;
  coat.setItemId(item.integer(key::id));
  readCoatAttributes(item, coat);
  readCoatEvolution(item, coat);
  coat.setNameId(coat.iItemId, item.text(key::name));
  coat.iSkill = item.integer(key::skl);
  coat.iWeaponType = item.integer(key::wpn);
  coat.iUpLevel = item.integer(key::upLv);
  // The shown level and the look are both computed from the upgrade level, and the look from the
  // item id as well, so these lines must stay below the reads of those fields.
  coat.iShowLevel = showLevelOf(coat.iUpLevel);
  coat.iCoatId = Utility::getSuperCoatId(itemId::coatLookOf(coat.iItemId), coat.iUpLevel);

  readPlaceAndPrice(item, coat);
  coat.iNum = item.integer(key::num);
  coat.iMaxNum = item.integer(key::maxNum);
  coat.iGold = item.integer(key::bb);
  coat.iCraft3 = item.integer(key::craft3);
  return shareItem(std::move(coat));
}

std::shared_ptr<const EmhProp> NetPort::getPropFromObj(const Reply& item) {
  EmhProp prop;
  prop.setItemId(item.integer(key::id));
  prop.setNameId(prop.iItemId, item.text(key::name));
  prop.iQuality = item.integer(key::qua);
  prop.iUpLevel = item.integer(key::upLv);
  prop.iGold = item.integer(key::gold);
  // For a prop this key is a flag that tells whether it stacks, and the count comes under curNum.
  // Coats and boxes read their count from the same key.
  prop.isNum = item.flag(key::num);
  prop.iNum = item.integer(key::curNum);
  prop.iMaxNum = item.integer(key::maxNum);

  readPlaceAndPrice(item, prop);
  prop.iSort = item.integer(key::sort);
  prop.isHot = item.flag(key::hot);
  prop.iShopType = item.integer(key::shty);
  return shareItem(std::move(prop));
}

std::shared_ptr<const EmhPet> NetPort::getPetFromObj(const Reply& item) {
  EmhPet pet;
  // The id depends on these two.
  pet.isEvolve = item.flag(key::evo);
  pet.iEvolveLevel = item.integer(key::evoLv);
  pet.setItemId(item.integer(key::id));
  pet.setNameId(pet.iItemId, item.text(key::name));
  pet.iType = item.integer(key::type);
  pet.iUpLevel = item.integer(key::upLv);
  pet.iShowLevel = showLevelOf(pet.iUpLevel);
  // The key that holds the engraved attribute of equipment holds a pet's energy.
  pet.iEnergy = item.integer(key::eng);
  pet.iWeapon = item.integer(key::wpn);
  pet.iCraft3 = item.integer(key::craft3);
  readPetSkills(item, pet);
  readPlaceAndPrice(item, pet);
  return shareItem(std::move(pet));
}

std::shared_ptr<const EmhBox> NetPort::getBoxFromObj(const Reply& item) {
  EmhBox box;
  box.setItemId(item.integer(key::id));
  // A box has a name id of its own, which is read first because setNameId needs it; the other
  // kinds pass their item id.
  box.iNameId = item.integer(key::nid);
  box.setNameId(box.iNameId, item.text(key::name));
  box.iIconId = item.integer(key::icon);
  box.iType = item.integer(key::type);
  box.vBoxItemList = item.list(key::list, getBoxItemFromObj);
  box.isUsed = item.flag(key::used);
  box.iExpiry = item.integer(key::expiry);
  box.iParam1 = item.integer(key::param1);
  box.iParam2 = item.integer(key::param2);
  box.iParam3 = item.integer(key::param3);
  box.iNum = item.integer(key::num);
  box.iMaxNum = item.integer(key::maxNum);

  readPlaceAndPrice(item, box);
  box.iSort = item.integer(key::sort);
  box.isHot = item.flag(key::hot);
  return shareItem(std::move(box));
}

ItemRef NetPort::getItemFromObj(const Reply& item) {
  const int id = item.integer(key::id);
  if (id <= 0) return nullptr;
  // The first match wins, so the comparisons must stay in rising order of the thresholds. An id
  // equal to firstProp is already a prop, and everything from firstBox up is a box.
  if (id < itemId::firstProp) return getEquFromObj(item);
  if (id < itemId::firstCoat) return getPropFromObj(item);
  if (id < itemId::firstPet) return getCoatFromObj(item);
  if (id < itemId::firstBox) return getPetFromObj(item);
  return getBoxFromObj(item);
}

ItemRef NetPort::getExtraItemFromObj(const Reply& item) {
  // Ids below firstPet go through getItemFromObj, so an id of 0 or less still gives null.
  return item.integer(key::id) >= itemId::firstPet ? getPetFromObj(item) : getItemFromObj(item);
}

ItemRef NetPort::getBodyItemFromObj(const Reply& item) {
  // The kind is told from the id alone, so a prop is dropped before any parser runs.
  return Utility::getItemType(item.integer(key::id)) == ItemKind::Prop ? nullptr : getExtraItemFromObj(item);
}

std::vector<bool> NetPort::getPetEvolveLocksFromObj(const Reply& pet) {
  std::vector<bool> locks;
  // The list gets one entry for each byte received; getNeedPetSkillLockUnm counts the true ones.
  for (const int lock : pet.bytes(key::evoSkLk)) locks.push_back(lock == 1);
  return locks;
}

BoxItem NetPort::getBoxItemFromObj(const Reply& item) {
  return {item.integer(key::id), item.integer(key::num), item.integer(key::icon), item.integer(key::nid)};
}

ActivityItem NetPort::getActivityItemFromObj(const Reply& item) {
  // The received flag is not named here and so starts as false.
  return {.id = item.integer(key::id),
          .icon = item.integer(key::icon),
          .nid = item.integer(key::nid),
          .qty = item.integer(key::qty),
          .bagqty = item.integer(key::bagQty),
          .lv = item.integer(key::lv),
          .attr = item.integer(key::attr)};
}

ArchShopData NetPort::getArchShopDataFromObj(const Reply& offer) {
  return {.id = offer.integer(key::id),
          .num = offer.integer(key::num),
          .price = offer.integer(key::price),
          .lv = offer.integer(key::lv),
          .nid = offer.integer(key::nid),
          .icon = offer.integer(key::icon)};
}
