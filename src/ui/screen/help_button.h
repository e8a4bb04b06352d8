#pragma once

#include <string>

#include "core/engine_names.h"

/// The page of help on one feature.
enum class HelpType {
  Attributes = 0,
  Equipment = 1,
  Forge = 2,
  Mercenary = 3,
  Pet = 4,
  PetFarm = 5,
  Risk = 6,
  Skill = 7,
  Slave = 8,
  SoulCreate = 9,
  SoulRefine = 10,
  Synthesis = 11,
  TrainRoom = 12,
  Treasure = 13,
  ConvertByHand = 14,
  ConvertAutomatic = 15,
  Wheel = 16,
  Star = 17,
  Decompose = 18,
  HenshinBubble = 19,
  Arena = 20,
  DefCoast = 21,
  DefCoastFactory = 22,
  Arch = 23,
  Amulet = 24,
  Glyph = 25,
  MercenarySystem = 27,
  MercenaryTeam = 28,
};

/// Opens a help page over a screen. Call it from the screen's `handleHelp`, which the tutorial's hints also reach:
///
///     onTap("btn_help", &UILayer::handleHelp);
///     void WellLayer::handleHelp() { openHelp(*this, HelpType::Well); }
void openHelp(Node& screen, HelpType type);

/// Opens the rule page on a screen, showing a feature's rules or help in a text of its own:
///
///     void DoorLayer::handleHelp() { openRules(*this, word("door.plist", "help_door")); }
void openRules(Node& screen, std::string text);
