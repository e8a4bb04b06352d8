#include "client/items/item.h"

#include <algorithm>

#include "core/checked.h"

int EmhItem::evolvedIdOffset() const {
  constexpr int evolvedPetOffset = 1000;
  return iKind == ItemKind::Pet && isEvolve && iEvolveLevel > 0 ? evolvedPetOffset : 0;
}

int showLevelOf(int upLevel) { return std::max(1, steppedValue(-2, 3, upLevel)); }

EmhEquipment::EmhEquipment() : EmhItem(ItemKind::Equipment) {
  iItemId = 1;
  sName = "NoName";
}

int EmhEquipment::getEngraveAttIndex() const {
  const auto found = std::ranges::find(vRandomAtt, iEngraveAtt, &AttributeValue::iAtt);
  return iEngraveAtt == 0 || found == vRandomAtt.end() ? -1 : static_cast<int>(found - vRandomAtt.begin());
}

int EmhEquipment::getAttIdByAttIndex(int index) const {
  const AttributeValue* attribute = findAt(vRandomAtt, index);
  return attribute ? attribute->iAtt : -1;
}

bool EmhPet::haveSkill() const {
  return std::ranges::any_of(skillCells, [](int skill) { return skill > 0; });
}

std::shared_ptr<EmhItem> EmhEquipment::clone() const { return std::make_shared<EmhEquipment>(*this); }
std::shared_ptr<EmhItem> EmhProp::clone() const { return std::make_shared<EmhProp>(*this); }
std::shared_ptr<EmhItem> EmhCoat::clone() const { return std::make_shared<EmhCoat>(*this); }
std::shared_ptr<EmhItem> EmhPet::clone() const { return std::make_shared<EmhPet>(*this); }
std::shared_ptr<EmhItem> EmhBox::clone() const { return std::make_shared<EmhBox>(*this); }
