/*
 * Fills the parts that fighter sheets share: the values, the figures with their level plates, and
 * the skill icons. `looksOf` turns a battle hero into the looks that `showFighterFigures` draws;
 * the values and the skills are shown independently of that. Figures and icons go into tagged
 * holders over the layout's nodes, so showing another fighter on the same sheet replaces the last
 * one.
 */
#include "screens/home/details/fighter_sheet.h"

#include <fmt/format.h>

#include "client/battle/battle_hero.h"
#include "client/client.h"
#include "client/player/attributes.h"
#include "client/player/system_buff.h"
#include "core/constants/resources.h"
#include "core/item_ids.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "ui/screen/ui_layer.h"
#include "widgets/add_attr_info_core.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr float figureScale = 0.6f;

/// An empty node over a node of the layout, in place of the last one. Null without that node.
Node* clearedHolder(Node* place) {
  constexpr int holderTag = 7100;
  if (!place) return nullptr;
  place->removeChildByTag(holderTag);
  Node* holder = place->addChild(make<Node>(), 0, holderTag);
  // The holder takes the node's size because children are placed in it by fractions of that size.
  holder->setSize(place->size());
  return holder;
}

void addLevelPlate(Node* stage, const LevelPlate& plate, float x) {
  if (plate.level < 1) return;
  // An evolved level takes the place of the plain one: level 20 with evolved level 3 reads "+3".
  // Below level 1 there is no plate at all, whatever the evolved level.
  const std::string text = fmt::format("+{}", plate.evolvedLevel >= 1 ? plate.evolvedLevel : plate.level);
  auto tag = plate.wide ? piece::badge(text, "ui_bag/lv-di.png") : piece::badge(text);
  Utility::addChildByAnchorPos(stage, std::move(tag), {x, 0.2f});
}

// The order here is the order in the slots: the hero's own skills, the pet's, its evolved ones,
// and the amulet's last.
std::vector<Owned<Sprite>> skillIconsOf(const BattleHero& hero, PetSkillsShown pet) {
  std::vector<Owned<Sprite>> icons;
  for (const int skill : hero.vSkillList) icons.push_back(Utility::createSkillIcon(skill));
  for (int index = 0; pet.look != noLook && index < std::ssize(hero.petSkills); ++index) {
    icons.push_back(Utility::createPetSkillIconForBattle(hero.petSkills[index], pet.look, index));
  }
  if (pet.evolvedSkills) {
    icons.push_back(Utility::createPetEvolveSkillIcon(hero.iPetEvoSkill0));
    icons.push_back(Utility::createPetEvolveSkillIcon(hero.iPetEvoSkill1));
  }
  if (hero.iAmuletSkill >= 1) icons.push_back(Utility::createSkillIcon(hero.iAmuletSkill));
  // Skills without an icon are dropped, so that they leave no gap between the slots and the caller
  // never moves a null into one.
  std::erase(icons, nullptr);
  return icons;
}

void showDefiedMasters(Node* place, const BattleHero& hero) {
  Node* row = clearedHolder(place);
  float x = 45;
  int master = 0;
  for (const bool defied : hero.skillDefyList) {
    // Counted before the test, because the number names the picture. From {false, true, true} come
    // "skillSet2.png" at 45 and "skillSet3.png" at 85: those shown close up, but keep their own
    // numbers.
    ++master;
    if (!defied) continue;
    const std::string path = Utility::getWordPath(fmt::format("skillSet{}.png", master));
    auto emblem = Sprite::createOrEmpty(Utility::findLocalizationFile(path, folder::localization));
    emblem->setScale(0.5f);
    Utility::addChildByAnchorPos(row, std::move(emblem), anchor::centre, {x, 0});
    x += 40;
  }
}

}  // namespace

Label* showSheetValue(Node* place, std::string_view text, float gap) {
  return Utility::refreshNodeWithString(place, text, gap, {255, 234, 187}, piece::textSize);
}

// Writes each value beside its flag node, and returns the labels registered by attribute number,
// so that the caller can address them by attribute later.
AddAttrInfoCore showFighterValues(UILayer& sheet, const FighterValues& values) {
  struct Row {
    std::string_view place;
    int attribute;
    std::string value;
    /// Its value ends at its node, where the others begin at theirs.
    bool isPool = false;
  };
  using std::to_string;
  const Attributes& has = values.attributes;
  const Row rows[] = {
      {"flag_hp", 10, to_string(has.hp), true},
      {"flag_sp", 11, to_string(has.sp), true},
      {"flag_attack", 5, fmt::format("{} ~ {}", has.min, has.max)},
      {"flag_speed", 4, to_string(has.spe)},
      {"flag_hit", 16, to_string(has.hit)},
      {"flag_dodge", 15, to_string(has.dod)},
      {"flag_breakDef", 9, to_string(has.bre)},
      {"flag_defend", 8, to_string(has.def)},
      {"flag_critical", 14, to_string(has.cri)},
      {"flag_toughness", 17, to_string(has.tou)},
  };

  sheet.setText("lab_name", values.name);
  showSheetValue(sheet.node("flag_lv"), to_string(values.level), 5);
  AddAttrInfoCore labels;
  for (const Row& row : rows) {
    Label* label = showSheetValue(sheet.node(row.place), row.value, row.isPool ? -5 : values.gap);
    // Anchored at its right end, a pool's number grows to the left from its node, which is why its
    // gap is negative.
    if (row.isPool) label->setAnchor(anchor::right);
    labels.setAddLayer(row.attribute, label);
  }
  return labels;
}

FighterLooks looksOf(const BattleHero& hero) {
  FighterLooks looks{.coat = {.coatId = Utility::getCoatId(hero.iCoatId), .evolved = hero.iCoatEvoLevel >= 1},
                     .coatPlate = {hero.iCoatLevel, hero.iCoatEvoLevel}};
  // Without a pet, `pet` and `petPlate` keep their defaults.
  if (hero.iPetId >= 1) {
    looks.pet = {.petId = Utility::getPetId(hero.iPetId), .petType = hero.iPetType};
    looks.petPlate = {hero.iPetLevel};
  }
  return looks;
}

void showFighterFigures(UILayer& sheet, const FighterLooks& looks) {
  constexpr float petX = 0.2f;
  // A hero without a pet stands in the middle; with one he moves to 0.7 to make room for it at
  // 0.2.
  const float heroX = looks.pet.petId == noLook ? 0.5f : 0.7f;
  Node* stage = clearedHolder(sheet.node("role_bg"));
  showFigure(stage, looks.coat, {.at = {heroX, 0.8f}, .scale = figureScale});
  addLevelPlate(stage, looks.coatPlate, heroX);
  // The pet needs a tag of its own, as both figures stand on the same stage.
  showFigure(stage, looks.pet, {.at = {petX, 0.9f}, .scale = figureScale, .tag = FigurePlace::usualTag + 1});
  addLevelPlate(stage, looks.petPlate, petX);
}

void showFighterSkills(UILayer& sheet, const BattleHero& hero, PetSkillsShown pet) {
  constexpr int slotCount = 12;
  std::vector<Owned<Sprite>> icons = skillIconsOf(hero, pet);
  auto next = icons.begin();
  // Each slot is cleared even when the icons have run out, so none stays from the fighter before.
  // Icons beyond the last slot are not shown.
  for (int number = 1; number <= slotCount; ++number) {
    // A sheet has as many of the twelve slots as its layout gives it: "info_npc_3.map" has them all.
    Node* slot = clearedHolder(sheet.find(fmt::format("sk{}", number)));
    // `next` moves on only when a slot takes the icon, so a number that the layout lacks doesn't
    // swallow a skill.
    if (slot && next != icons.end()) Utility::addChildInCenterPos(slot, std::move(*next++));
  }
  if (client().systemBuff.openPetEvolve) showDefiedMasters(sheet.node("icon_defy"), hero);
}
