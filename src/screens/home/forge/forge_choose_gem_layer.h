#pragma once

#include <utility>

#include "screens/home/forge/chosen_gems.h"
#include "ui/screen/ui_layer.h"

class ScrollList;

/// Which gem is wanted for an open slot.
struct GemQuestion {
  /// The fused colours are offered instead of the primary ones.
  bool fused = false;
  /// That the piece can hold.
  int highestLevel = 0;
  /// These already wait in a slot, and are not offered again.
  ChosenGems::Records taken = {};
  /// Is handed the gem's id and level.
  CallbackOf<int, int> onChoose = {};
};

/// The gems of the bag, in one list for each of three colours.
class ForgeChooseGemLayer : public UILayer {
 public:
  using Argument = GemQuestion;

  explicit ForgeChooseGemLayer(GemQuestion question) : question_(std::move(question)) {}

  bool init() override;

 private:
  int available(int id, int level) const;
  void addEntry(ScrollList& list, int id, int level);
  void choose(int id, int level);

  GemQuestion question_;
};
