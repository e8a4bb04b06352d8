#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/items/item_ref.h"
#include "client/items/rewards.h"
#include "core/checked.h"
#include "core/item_ids.h"

/// Anything the player can own or buy. Each of the five kinds below adds its own fields.
struct EmhItem {
  virtual ~EmhItem() = default;
  /// A private copy of the same kind, to be changed before it is shared.
  virtual std::shared_ptr<EmhItem> clone() const = 0;

  /// What an evolved pet adds to its id; 0 for everything else.
  int evolvedIdOffset() const;
  /// Stores the server's id; an evolved pet goes by that id plus 1000.
  void setItemId(int id) { iItemId = safeAdd(id, evolvedIdOffset()); }
  /// Looks `sName` up in the word file of the item's kind. A box passes its name id, the others their item id.
  /// An item that the file does not know takes the name that the server sent.
  void setNameId(int id, std::string sentName = {});
  /// The number of the item's picture: a box has one of its own.
  int iconId() const { return iKind == ItemKind::Box ? iIconId : iItemId; }
  /// The level from which the player may wear it; 0 for what is not worn.
  virtual int requiredLevel() const { return 0; }

  ItemKind iKind = ItemKind::None;
  int iItemId = 0;
  std::string sName;
  int iNameId = 0;         ///< boxes only
  int iIconId = 0;         ///< boxes only
  std::string sImagePath;  ///< equipment only
  int iPos = 0;            ///< below 0 worn, otherwise a place in the bag or on a shop's shelf
  int iNum = 0;            ///< size of the stack: a prop's "curnum", a coat's or a box's "num"
  int iMaxNum = 0;         ///< largest stack
  int iReq = 0;            ///< the requirement that its pop-up shows: a level, or reputation
  int iGold = 0;           ///< what selling it brings
  int iUpLevel = 0;
  int iMaxUpLevel = 0;  ///< equipment only
  int iCraft3 = 0;      ///< progress toward the next synthesis of a coat or pet
  bool isEvolve = false;
  int iEvolveLevel = 0;

  // As an offer of a shop.
  int iShopId = 0;
  int iShopType = 0;
  int iSort = 0;  ///< place in the list
  bool isHot = false;
  int iPrice = 0;
  int iPriceType = 0;  ///< the price's currency

 protected:
  explicit EmhItem(ItemKind kind) : iKind(kind) {}
  EmhItem(const EmhItem&) = default;
  EmhItem& operator=(const EmhItem&) = default;
};

/// The item as one of the five kinds; null when there is none or it is of another: `itemAs<EmhCoat>(item)`.
template <class Kind>
std::shared_ptr<const Kind> itemAs(const ItemRef& item) {
  return std::dynamic_pointer_cast<const Kind>(item);
}

/// Makes a finished item shareable.
template <class Kind>
std::shared_ptr<const Kind> shareItem(Kind item) {
  return std::make_shared<const Kind>(std::move(item));
}

/// The level shown for a coat or pet of this upgrade level.
int showLevelOf(int upLevel);

struct AttributeValue {
  int iAtt = 0;  ///< attribute id; 0 for none
  int iVal = 0;
  int iMax = 0;
};

struct GemSlot {
  static constexpr int locked = -1;

  bool holdsGem() const { return iId > 1; }

  int iId = 0;  ///< `locked`, 0 or 1 for an empty slot, or the gem's item id
  int iLevel = 0;
  int iAtt = 0;  ///< a fused gem's second attribute is in the thousands
  int iVal = 0;
};

struct EmhEquipment final : EmhItem {
  static constexpr int weaponType = 0;

  EmhEquipment();
  std::shared_ptr<EmhItem> clone() const override;
  int requiredLevel() const override { return iLevel; }

  /// The place of the engraved attribute in `vRandomAtt`; -1 for none.
  int getEngraveAttIndex() const;
  /// The id of a random attribute; -1 outside the list.
  int getAttIdByAttIndex(int index) const;

  int iType = weaponType;  ///< the part of the body; a weapon's class is its item id / 1000
  int iLevel = 1;          ///< level needed to wear it
  int iQuality = 0;
  int iUpValue = 0;
  std::array<AttributeValue, 2> baseAtt{};
  std::vector<AttributeValue> vRandomAtt;
  int iEngraveAtt = 0;  ///< id of the engraved random attribute; 0 for none
  std::array<GemSlot, 3> gem{};
  int iSuitId = -1;  ///< -1 for no suit
  int iSuitLevel = 0;
  std::array<AttributeValue, 3> suitAtt{};
  std::vector<int> vSuitList;  ///< item ids of the suit's pieces
  int iCoatId = 0;             ///< the coat with which `coatAtt` counts
  AttributeValue coatAtt;
  bool isSold = false;  ///< in the equipment shop
};

struct EmhProp final : EmhItem {
  EmhProp() : EmhItem(ItemKind::Prop) {}
  std::shared_ptr<EmhItem> clone() const override;

  int iQuality = 0;
  bool isNum = false;  ///< it stacks
};

struct EmhCoat final : EmhItem {
  EmhCoat() : EmhItem(ItemKind::Coat) {}
  std::shared_ptr<EmhItem> clone() const override;
  int requiredLevel() const override { return iShowLevel; }

  // Strength, agility and stamina: at first, gained by levels, and in all.
  int iBaseStr = 0, iBaseAgi = 0, iBaseSta = 0;
  float fAddStr = 0, fAddAgi = 0, fAddSta = 0;
  int iTotalStr = 0, iTotalAgi = 0, iTotalSta = 0;
  int iSkill = 0;
  int iWeaponType = 0;  ///< the weapon class it uses; -1 for any
  int iCoatId = 0;      ///< its look
  int iShowLevel = 1;

  // Evolution.
  std::vector<int> vEvoSkillList;
  std::vector<int> vEvoSkillLockList;
  int iCoatStr = 0, iCoatAgi = 0, iCoatSta = 0;  ///< the bonus that was kept
  int iStrAdd = 0, iAgiAdd = 0, iStaAdd = 0;     ///< a roll that waits to be kept or dropped
};

struct EmhPet final : EmhItem {
  static constexpr int skillCellCount = 12;
  static constexpr int evolvedIdStep = 1000;

  EmhPet() : EmhItem(ItemKind::Pet) {}
  std::shared_ptr<EmhItem> clone() const override;
  int requiredLevel() const override { return iShowLevel; }

  bool haveSkill() const;

  int iType = 0;
  int iWeapon = 0;
  int iEnergy = 0;
  std::array<int, skillCellCount> skillCells{};  ///< skill ids; 0 for an empty cell
  std::array<bool, skillCellCount> skillLocks{};
  int iShowLevel = 1;
  std::vector<int> vEvoSkillList;
  std::vector<bool> vEvoSkillLockList;
};

struct EmhBox final : EmhItem {
  EmhBox() : EmhItem(ItemKind::Box) {}
  std::shared_ptr<EmhItem> clone() const override;

  int iType = 0;
  std::vector<BoxItem> vBoxItemList;
  int iExpiry = 0;  ///< 0 when it keeps for ever
  bool isUsed = false;
  int iParam1 = 0, iParam2 = 0, iParam3 = 0;  ///< their meaning depends on `iType`
};
