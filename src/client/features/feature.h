#pragma once

#include "core/engine_names.h"

/// Something that the player can go to, or that opens at a level.
enum class Feature {
  // Announced when they open.
  Treasure,
  Slave,
  Soul,
  Pet,
  Training,
  Tower,
  Arena,
  Risk,
  WorldWar,
  Mercenary,
  SecondMercenary,
  Convert,
  ChalTour,
  Star,
  SkillDefiance,
  Arch,
  ArchShop,
  Auction,
  Wizard,

  // The other buildings.
  Atlas,
  Carnival,
  Door,
  ExchangeShop,
  Forge,
  Henshin,
  League,
  Shop,
  TourServer,

  // Reached by buttons and links.
  Achieve,
  Bag,
  Charge,
  CurAtlas,  ///< the world map, at the furthest stage
  ExGold,
  Feedback,
  FirstCharge,
  Friend,
  Helper,
  ItemShop,
  LoginReward,
  Mail,
  MainTask,
  Notice,
  Question,
  RankList,
  Settings,
  Skill,
  Turn,
  Vip,
};

/// Whether the player has the feature's level.
bool hasLevelFor(Feature feature);
/// Whether the player may go in. When not, they are told why.
bool passesGate(Feature feature);
/// `passesGate`, and the visit is counted: for a caller that opens the screen in a way of its own.
bool admitTo(Feature feature);
/// Goes there if the gate allows it, and answers whether it did. A screen that covers its father hides `opener`, which
/// may be null. The tower is only asked for: whoever wants it listens for the reply.
bool enterFeature(Feature feature, Node* opener = nullptr);
