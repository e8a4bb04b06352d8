/*
 * Turns an item into the rows of a detail column. `describeItem` picks a description by the item's
 * dynamic type, and that description adds its rows from top to bottom, closing each group with
 * `endSection`. Rows that may be missing are tested before their section begins, so that no empty
 * section is left. `picturesLaidOutBy` runs ahead of this and names the icon files whose heights a
 * pet's rows need, so its conditions have to stay equal to those in `describePet`.
 */
#include "screens/home/details/item_columns.h"

#include <fmt/format.h>

#include <span>

#include "client/bag/worn.h"
#include "client/client.h"
#include "client/items/item.h"
#include "client/player/system_buff.h"
#include "client/player/wallet.h"
#include "core/config/equipment.h"
#include "core/constants/resources.h"
#include "core/game_time.h"
#include "core/item_names.h"
#include "core/localized_files.h"
#include "core/words.h"
#include "screens/home/details/box_text.h"
#include "screens/home/details/detail_column.h"
#include "widgets/attribute_labels.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr float textWidth = 312;
constexpr float oneLine = 0;

std::string att(std::string_view key) { return word(attWords, key); }

// What several kinds tell

void addRequiredLevel(DetailColumn& column, const EmhItem& item) {
  column.addValue(att("requirelevel"), std::to_string(item.requiredLevel()));
}

// A requirement of 0 counts as none, even in the reputation view.
bool showsReputation(const EmhItem& item, const DescriptionOptions& options) {
  return options.reputationView && item.iReq > 0;
}

void addReputationLine(DetailColumn& column, const EmhItem& item, float width) {
  // Red marks a shortfall; a reputation equal to the requirement is already enough and stays
  // white.
  const Color color = Utility::getCurRep() < item.iReq ? Color{255, 0, 0} : engine::color::white;
  column.addText(word(attWords, "req_reputation", item.iReq), width, color);
}

// Ends the section before it, not its own, so an item without a requirement gets no stray
// separator. Equipment calls `addReputationLine` directly instead, to keep the line beside the
// selling price.
void addReputationSection(DetailColumn& column, const EmhItem& item, const DescriptionOptions& options, float width) {
  if (!showsReputation(item, options)) return;
  column.endSection();
  addReputationLine(column, item, width);
}

/// A few coats and pets have a story of their own.
void addCustomText(DetailColumn& column, int itemId) {
  const std::string story = numberedWord(attWords, "custom_", itemId);
  if (story.empty()) return;
  column.endSection();
  column.addValue(att("custom"), story);
}

// Equipment

void addBaseAttribute(DetailColumn& column, const EmhEquipment& equipment) {
  constexpr int defence = 8;
  const auto& [first, second] = equipment.baseAtt;
  // Defence is one number, read from the first value alone. Other base attributes are a range
  // across both values, as in " 10 ~ 15".
  if (first.iAtt == defence) {
    column.addValue(att("baseatt") + att("label_8"), fmt::format(" {}", first.iVal));
  } else {
    column.addValue(att("baseatt") + att("label_18"), fmt::format(" {} ~ {}", first.iVal, second.iVal));
  }
  column.endSection();
}

void addRandomAttributes(DetailColumn& column, const EmhEquipment& equipment) {
  // The index counts from 0, so the fourth attribute is the one drawn as rare.
  constexpr int rareIndex = 3;
  int index = 0;
  for (const AttributeValue& attribute : equipment.vRandomAtt) {
    Layer* row =
        column.addNode(Utility::createAttLab(attribute, anchor::topLeft, piece::textSize, index++ == rareIndex));
    // The engraved attribute gets a small padlock 5 to the right of its text. The index has
    // already moved on above, so skipping here doesn't disturb the count.
    if (attribute.iAtt != equipment.iEngraveAtt) continue;
    piece::put(*row, piece::image("ui-zhuzao/suo.png"), anchor::left, {row->width() + 5, -row->height() / 2})
        ->setScale(0.5f);
  }
  // Without attributes there is nothing to close, and the base attribute's section has already
  // ended.
  if (index > 0) column.endSection();
}

void addUpgrade(DetailColumn& column, const EmhEquipment& equipment) {
  const bool isWeapon = equipment.iType == EmhEquipment::weaponType;
  column.addValue(att("upgrade_level"), fmt::format(" ({}/{})", equipment.iUpLevel, equipment.iMaxUpLevel));
  // A weapon's upgrade adds to a different attribute than that of other equipment, so the label
  // changes while the value is read from the same field.
  column.addValue(att(isWeapon ? "label_18" : "label_12"), fmt::format(" +{}", equipment.iUpValue));
  column.endSection();
}

void addSockets(DetailColumn& column, const EmhEquipment& equipment) {
  // The socket's index matters to the drawing when gem fusing is open and the piece is no weapon.
  // Otherwise each socket is drawn as if it were the first.
  const bool socketsDiffer = client().systemBuff.openGemFuse && equipment.iType != EmhEquipment::weaponType;
  int index = 0;
  for (const GemSlot& slot : equipment.gem) {
    column.addNode(Utility::createHoleLayer(slot, socketsDiffer ? index : 0));
    ++index;
  }
  column.endSection();
}

void addSuit(DetailColumn& column, const EmhEquipment& equipment) {
  // Pieces that must be worn for the first, second and third bonus. With 4 worn, the title shows
  // (4/7), the first two bonuses are drawn as active and the third is not. The bonuses are matched
  // to this array by position, so a longer list of them needs more entries here.
  constexpr std::array<int, 3> piecesNeeded{2, 4, 7};
  const int worn = Utility::statsSuitEquCount(equipment);
  column.addValue(numberedWord("suitName.plist", "", equipment.iSuitId),
                  fmt::format(" ({}/{})", worn, piecesNeeded.back()));
  int step = 0;
  for (const AttributeValue& bonus : equipment.suitAtt) {
    column.addNode(Utility::createSuitAttLab(step, bonus.iAtt, bonus.iVal, anchor::topLeft, piece::textSize,
                                             worn >= piecesNeeded[step]));
    ++step;
  }
  column.endSection();
}

void addExclusiveCoat(DetailColumn& column, const EmhEquipment& equipment) {
  // The coat's name depends on whether this piece is evolved, not on a coat that the player owns.
  const std::string coat = Utility::getCoatName(std::to_string(equipment.iCoatId), equipment.isEvolve);
  column.addText(coat + " " + att("exclusive"), 310);
  column.addNode(
      Utility::createGemAttLab(equipment.coatAtt.iAtt, equipment.coatAtt.iVal, anchor::topLeft, piece::textSize));
  column.endSection();
}

void describeEquipment(DetailColumn& column, const EmhEquipment& equipment, const DescriptionOptions& options) {
  addRequiredLevel(column, equipment);
  column.endSection();
  addBaseAttribute(column, equipment);
  // An offer tells in one general line that random attributes will come, in place of their values.
  if (options.reputationView) {
    column.addText(att("ran_attribute"));
    column.endSection();
  } else {
    addRandomAttributes(column, equipment);
  }
  addUpgrade(column, equipment);
  addSockets(column, equipment);
  if (equipment.iSuitId > 0) addSuit(column, equipment);
  if (equipment.iCoatId > 0) addExclusiveCoat(column, equipment);
  // The price and the requirement share the last section, each shown on its own condition.
  if (options.sellPrice) column.addText(word(attWords, "sell_price", equipment.iGold));
  if (showsReputation(equipment, options)) addReputationLine(column, equipment, column.width());
}

// Props

struct GemKind {
  int itemId;
  /// A second attribute is in the thousands.
  int attribute;
  // Counted once more than the gem's level, since a gem of level 0 already gives one step.
  int valuePerLevel;
};
constexpr std::array<GemKind, 6> gemKinds{
    {{10014, 2, 7}, {10015, 3, 7}, {10016, 1, 7}, {10017, 2001, 5}, {10018, 3001, 5}, {10019, 3002, 5}}};

void describeProp(DetailColumn& column, const EmhItem& prop, const DescriptionOptions& options) {
  // A prop that isn't in the table skips the attribute and goes straight to its description.
  if (const GemKind* gem = findBy(gemKinds, &GemKind::itemId, prop.iItemId)) {
    const int level = prop.iUpLevel;
    // For item 10017 at level 3 this is 5 * (3 + 1) = 20, and the line below it is given the
    // numbers 3 and 31. At level 0 they are 5, 0 and 1.
    const int value = safeMultiply(gem->valuePerLevel, safeAdd(level, 1));
    column.addNode(Utility::createGemAttLab(gem->attribute, value, anchor::topLeft, piece::textSize));
    column.addText(word(attWords, "gem_upgrade", level, safeAdd(safeMultiply(level, 10), 1)), textWidth);
    column.endSection();
  }
  column.addText(numberedWord("itemDescription.plist", "", prop.iItemId), textWidth);
  addReputationSection(column, prop, options, oneLine);
}

// Coats

/// Strength, agility and stamina are the attributes 1 to 3.
struct CoatAttribute {
  int type;
  int base;
  float growth;
  int total;
  int evolved;
};

// Gathers the parallel fields of the coat into rows, so that the three sections that list them
// keep the same order. The values of each row must follow the order of the struct's fields, as
// several are plain ints that would swap unnoticed.
std::array<CoatAttribute, 3> attributesOf(const EmhCoat& coat) {
  return {{{1, coat.iBaseStr, coat.fAddStr, coat.iTotalStr, coat.iCoatStr},
           {2, coat.iBaseAgi, coat.fAddAgi, coat.iTotalAgi, coat.iCoatAgi},
           {3, coat.iBaseSta, coat.fAddSta, coat.iTotalSta, coat.iCoatSta}}};
}

void addCoatEvolution(DetailColumn& column, const EmhCoat& coat) {
  column.endSection();
  column.addText(att("evo_activate"));
  // Evolution levels count from 1 and the table from 0, so level 1 reads its first entry. The
  // three attributes share this one maximum.
  const int most = valueAt(g_coatevo_vAttrMax, safeSubtract(coat.iEvolveLevel, 1));
  for (const CoatAttribute& each : attributesOf(coat)) {
    column.addNode(Utility::createCoatEvoAtt(each.type, each.evolved, most));
  }

  if (coat.vEvoSkillList.empty()) return;
  column.endSection();
  column.addText(att("evo_skill"));
  for (const int skill : coat.vEvoSkillList) {
    // Entries of 0 or less stand for no skill and take no row.
    if (skill > 0) column.addNode(Utility::createCoatEvoSkill(skill));
  }
}

void describeCoat(DetailColumn& column, const EmhCoat& coat, const DescriptionOptions& options) {
  addRequiredLevel(column, coat);
  column.addValue(att("weapon_type"), numberedWord("weapontypeName.plist", "", coat.iWeaponType));
  column.endSection();
  for (const CoatAttribute& each : attributesOf(coat)) {
    column.addNode(Utility::createCoatAttAdd(each.type, each.base, clampToInt(each.growth)));
  }
  column.endSection();
  for (const CoatAttribute& each : attributesOf(coat))
    column.addNode(Utility::createCoatAttTran(each.type, each.total));
  column.endSection();

  const std::string master = numberedWord("skillmasterWord.plist", "", coat.iSkill);
  column.addText(att("coat_skill_master") + master);
  // The master's name is put between two colour codes; the second returns the rest of the sentence
  // to white. The text wraps 24 short of the column's width.
  column.addNode(piece::markup(word(attWords, "coat_skill", "#ffc501" + master + "#ffffff"),
                               static_cast<int>(column.width()) - 24));

  if (coat.isEvolve) addCoatEvolution(column, coat);
  addReputationSection(column, coat, options, column.width());
  // The story is looked up by the item id that belongs to the coat's look, not by this item's own
  // id.
  addCustomText(column, itemId::ofCoatLook(coat.iCoatId));
}

// Pets

template <class MakeIcon>
void addSkillIcons(DetailColumn& column, std::span<const int> skills, MakeIcon makeIcon) {
  // Icons are collected first and laid out afterwards. Empty cells and icons that couldn't be made
  // drop out before the rows are counted, so they leave no holes.
  constexpr int iconsInRow = 4, gap = 10;
  std::vector<Owned<Sprite>> icons;
  for (const int skill : skills) {
    if (auto icon = skill > 0 ? makeIcon(skill) : nullptr) {
      // The rows under these stand on their height, in a column that is laid out once: the description reads them
      // before it builds it (`picturesLaidOutBy`), so this reads only one that could not be read then.
      icon->takePictureNow();
      icons.push_back(std::move(icon));
    }
  }
  for (std::size_t placed = 1; placed <= icons.size(); ++placed) {
    Sprite* icon = column.addNodeByHorizontal(std::move(icons[placed - 1]), gap);
    icon->setAnchor(anchor::topLeft);
    // Counting from 1 makes every fourth icon end its row, and the last icon ends a row that isn't
    // full. Six icons break after the fourth and the sixth; eight break after the fourth and the
    // eighth, with no empty row behind them.
    if (placed % iconsInRow != 0 && placed != icons.size()) continue;
    // The row is as tall as its last icon, which is why the picture's size must be known by now.
    column.addEnter(static_cast<int>(icon->height()));
    column.addEnter();
  }
}

void describePet(DetailColumn& column, const EmhPet& pet, const DescriptionOptions& options) {
  addRequiredLevel(column, pet);
  column.endSection();
  // A pet with zero energy has no energy section at all.
  if (pet.iEnergy != 0) {
    column.addValue(att("pet_energy"), std::to_string(pet.iEnergy));
    column.endSection();
  }
  column.addText(att("skill"));
  const int look = Utility::getPetId(pet.iItemId);
  addSkillIcons(column, pet.skillCells, [look](int skill) { return Utility::createPetSkillIcon(skill, look); });
  column.endSection();
  column.addText(att("pet_skill"), 320);
  addReputationSection(column, pet, options, oneLine);
  addCustomText(column, pet.iItemId);

  // The evolved skills come last, so a pet that isn't evolved, or is still at evolution level 0,
  // simply ends here.
  if (!pet.isEvolve || pet.iEvolveLevel <= 0) return;
  column.endSection();
  column.addText(att("evolve_skill"));
  addSkillIcons(column, pet.vEvoSkillList, Utility::createPetEvolveSkillIcon);
}

// Boxes

void describeBox(DetailColumn& column, const EmhBox& box, const DescriptionOptions& options) {
  column.addText(boxText(box), textWidth);
  if (box.iExpiry > 0) {
    // The date is hung on the heading's label in its own colour, so both stay on one line. An
    // expiry of 0 shows neither.
    Utility::refreshNodeWithString(column.addText(att("expiryTime")),
                                   Utility::getTimeString(box.iExpiry, TimeFormat::Date), 0, {255, 180, 0},
                                   piece::textSize);
  }
  addReputationSection(column, box, options, column.width());
}

template <class File>
void addSkillIconFiles(std::vector<std::string>& files, std::span<const int> skills, File fileOf) {
  // Uses the same test as `addSkillIcons`, so no file is asked for on behalf of an empty cell.
  for (const int skill : skills) {
    if (skill > 0) files.push_back(Utility::findResource(folder::language, fileOf(skill)));
  }
}

}  // namespace

std::vector<std::string> picturesLaidOutBy(const EmhItem& item) {
  std::vector<std::string> files;
  const auto* pet = dynamic_cast<const EmhPet*>(&item);
  // Other kinds have no rows that depend on a picture's height, so they have nothing to wait for.
  if (!pet) return files;
  const int look = Utility::getPetId(pet->iItemId);
  addSkillIconFiles(files, pet->skillCells, [look](int skill) { return Utility::petSkillIconFile(skill, look); });
  // The exact opposite of the early return in `describePet`. If one changes alone, icons are
  // either read for nothing or read while the column is being built.
  if (pet->isEvolve && pet->iEvolveLevel > 0)
    addSkillIconFiles(files, pet->vEvoSkillList, Utility::petEvolveSkillIconFile);
  return files;
}

void describeItem(DetailColumn& column, const EmhItem& item, const DescriptionOptions& options) {
  if (const auto* equipment = dynamic_cast<const EmhEquipment*>(&item)) {
    describeEquipment(column, *equipment, options);
  } else if (const auto* coat = dynamic_cast<const EmhCoat*>(&item)) {
    describeCoat(column, *coat, options);
  } else if (const auto* pet = dynamic_cast<const EmhPet*>(&item)) {
    describePet(column, *pet, options);
  } else if (const auto* box = dynamic_cast<const EmhBox*>(&item)) {
    describeBox(column, *box, options);
  } else {
    // Whatever matches none of the types above is told as a prop, gems included.
    describeProp(column, item, options);
  }
}
