#pragma once

#include <string_view>

#include "platform/engine/drawable/label.h"
#include "ui/figure/figures.h"

class AddAttrInfoCore;
class UILayer;
struct Attributes;
struct BattleHero;

// Filling the nodes that the layouts about one fighter share. Each call replaces what the one before showed.

struct FighterValues {
  std::string_view name;
  int level;
  const Attributes& attributes;
  /// Between a row's node and its value.
  float gap = 10;
};

/// Answers the values' labels, for a transformation's bonuses to stand beside.
AddAttrInfoCore showFighterValues(UILayer& sheet, const FighterValues& values);
/// One more value in the same style.
Label* showSheetValue(Node* place, std::string_view text, float gap);

/// The small "+level" under a figure.
struct LevelPlate {
  /// The upgrade level; below 1 there is no plate.
  int level = 0;
  /// Shown in its place, from 1 on.
  int evolvedLevel = 0;
  bool wide = false;
};

/// A look of `noLook` leaves that figure out.
struct FighterLooks {
  CoatFigure coat;
  LevelPlate coatPlate;
  PetFigure pet;
  LevelPlate petPlate;
};

FighterLooks looksOf(const BattleHero& hero);
void showFighterFigures(UILayer& sheet, const FighterLooks& looks);

struct PetSkillsShown {
  /// The number that picks the pet's own icons; `noLook` without a pet.
  int look = noLook;
  bool evolvedSkills = true;
};

/// The icons of the fighter's skills, and of the masters whom it defies.
void showFighterSkills(UILayer& sheet, const BattleHero& hero, PetSkillsShown pet);
