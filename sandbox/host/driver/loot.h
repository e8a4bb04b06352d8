#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/node.h"

namespace sandbox {

/// A good that a fight's result lists as won: a variable of the player's by its name, or an item by the picture of
/// its icon or by its name.
struct Loot {
  std::string variable;
  int amount = 0;
  std::string picture = {};
  std::string itemName = {};
};

/// What a won fight's result panel lists: a row for each currency ("Gold +1200") and a cell for each item. Nothing
/// after a loss.
std::vector<Loot> lootOfResultPanel(engine::Node& panel);

/// One round of a stage sweep's report, as its lines read: "+ 340 experience", "+ 1200 gold", "Loot: Whetstone Iron
/// Ore". `itemNames` are the names that the loot line may hold, which may have spaces of their own.
struct SweepRound {
  int number = 0;
  std::vector<Loot> loot;
};
std::vector<SweepRound> roundsOfSweepReport(engine::Node& report, const std::vector<std::string>& itemNames);

}  // namespace sandbox
