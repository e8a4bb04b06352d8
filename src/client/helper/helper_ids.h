#pragma once

/// What the help centre opens with when another screen sends the player to an answer: the question's number, or none.
struct FaqQuestion {
  int number = -1;
};

/// The data of `event::addEnterHelper`: a feature whose state has arrived, so that the helper centre can list it.
enum class HelperGroup {
  Arena = 1,
  Risk = 2,
  Tower = 3,
  Training = 4,
  PetFarm = 5,
  Treasure = 6,
  Slave = 7,
  League = 8,
  Question = 9,
  WishingTree = 10,
};

/// A row of the helper centre's list of things to do today; the data of `event::refreshHelper`.
enum class HelperEntry {
  LoginReward = 1,
  ExchangeGold = 2,
  Risk = 3,
  Arena = 4,
  Atlas = 5,
  TeamAtlas = 6,
  Tower = 7,
  Training = 8,
  Rob = 9,
  CatchSlave = 10,
  TendSlaves = 11,
  FlatterMaster = 12,
  FeedPet = 13,
  Treasure = 14,
  BuyEnergy = 15,
  LeagueDrum = 16,
  LeagueEgg = 17,
  LeagueRefine = 18,
  LeagueSpring = 19,
  Question = 20,
  WaterTree = 21,
  Wish = 22,
  LeagueTrain = 23,
  LeagueReveal = 24,
};
