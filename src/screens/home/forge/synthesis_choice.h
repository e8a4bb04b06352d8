#pragma once

#include <array>
#include <optional>

#include "client/items/item.h"

/// How an item is raised.
enum class Recipe {
  /// With two plain copies. So is a fused gem, where gems can't be fused.
  Coat,
  Pet,
  /// With two plain copies, which can be bought.
  PrimaryGem,
  /// With one copy of its evolve level, and as many evolve stones.
  EvolvedPet,
  EvolvedCoat,
  /// A coat that is ready to evolve, for reputation coins alone.
  Evolution,
};

Recipe recipeOf(const EmhItem& item);

/// The two materials of a synthesis, by their positions in the bag.
struct SynthesisChoice {
  std::array<std::optional<int>, 2> materials;
  /// How many entries of the bag could serve.
  int candidates = 0;
  int evolveStones = 0;

  /// Takes the first that fit, and of pets those that know no skill.
  static SynthesisChoice defaultChooseSyn(const EmhItem& item);

  /// The player's own pick for one of the two slots. Answers whether it fits.
  bool place(const EmhItem& item, int slot, const EmhItem& material);

  bool complete() const { return materials[0] && materials[1]; }
  /// Null for an empty slot.
  ItemRef material(int slot) const;
};
