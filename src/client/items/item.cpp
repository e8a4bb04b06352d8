/*
 * Implements what the item kinds share or specialise: the ids of evolved pets, names from the word
 * files, the level shown, the lookup of equipment attributes, and copying. The kind set by the
 * constructor steers both the id and the name. The evolution fields must be filled before
 * `setItemId` and `setNameId` run, as pets read them for the id and coats for the name.
 */
#include "client/items/item.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/checked.h"
#include "core/item_names.h"
#include "core/localized_files.h"
#include "core/words.h"

int EmhItem::evolvedIdOffset() const {
  // Both the flag and a level above 0 are needed. A pet sent as 205 is stored as 1205 at evolution
  // level 2, but stays 205 at level 0.
  return iKind == ItemKind::Pet && isEvolve && iEvolveLevel > 0 ? EmhPet::evolvedIdStep : 0;
}

void EmhItem::setNameId(int id, std::string sentName) {
  const std::string key = std::to_string(id);
  switch (iKind) {
    case ItemKind::Equipment: sName = Utility::getItemName(id); break;
    case ItemKind::Prop: sName = findWord("itemName.plist", key).value_or(""); break;
    case ItemKind::Coat: sName = Utility::getCoatName(key, isEvolve); break;
    case ItemKind::Pet: sName = findWord("petName.plist", key).value_or(""); break;
    case ItemKind::Box: sName = Utility::getBoxName(id); break;
    default: break;
  }
  // The name from the word file comes first, and the sent one only fills a gap. With neither, the
  // name ends up empty.
  if (sName.empty()) sName = std::move(sentName);
}

// The series starts at -2, so the lower bound keeps the level shown from falling below 1 at low
// upgrade levels.
int showLevelOf(int upLevel) { return std::max(1, steppedValue(-2, 3, upLevel)); }

EmhEquipment::EmhEquipment() : EmhItem(ItemKind::Equipment) {
  iItemId = 1;
  sName = "NoName";
  // Built from the placeholder id set above, so it names `equ_icon_1.png`. Setting another id
  // later does not change the path.
  sImagePath = Utility::findResource("EN/", fmt::format("others/equipIcon/equ_icon_{}.png", iItemId));
}

int EmhEquipment::getEngraveAttIndex() const {
  const auto found = std::ranges::find(vRandomAtt, iEngraveAtt, &AttributeValue::iAtt);
  // An engraved id of 0 means none, so it gives -1 even if an entry of the list has the id 0.
  return iEngraveAtt == 0 || found == vRandomAtt.end() ? -1 : static_cast<int>(found - vRandomAtt.begin());
}

int EmhEquipment::getAttIdByAttIndex(int index) const {
  const AttributeValue* attribute = findAt(vRandomAtt, index);
  return attribute ? attribute->iAtt : -1;
}

bool EmhPet::haveSkill() const {
  // Looks at the ordinary cells only; skills in `vEvoSkillList` do not count.
  return std::ranges::any_of(skillCells, [](int skill) { return skill > 0; });
}

// Each kind copies itself as its own type, so a clone made through an `EmhItem` pointer keeps the
// fields of its kind. Lists are copied too, so changing the clone leaves the source as it was.
std::shared_ptr<EmhItem> EmhEquipment::clone() const { return std::make_shared<EmhEquipment>(*this); }
std::shared_ptr<EmhItem> EmhProp::clone() const { return std::make_shared<EmhProp>(*this); }
std::shared_ptr<EmhItem> EmhCoat::clone() const { return std::make_shared<EmhCoat>(*this); }
std::shared_ptr<EmhItem> EmhPet::clone() const { return std::make_shared<EmhPet>(*this); }
std::shared_ptr<EmhItem> EmhBox::clone() const { return std::make_shared<EmhBox>(*this); }
