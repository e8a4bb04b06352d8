#pragma once

#include <optional>

#include "screens/home/forge/forge_tab.h"

/// Spends crystals on a chance to lock one random attribute against resets, or clears that lock.
class EngraveTab : public ForgeTab {
 public:
  EngraveTab(UILayer& owner, const ForgeSelection& selection)
      : ForgeTab(owner, selection, {"equ_lock_icon", "equ_lock_name"}) {}

  void bind() override;
  void draw() override;

 private:
  void drawRow(int index, const Piece& shown);
  void chooseAttribute(std::optional<int> index);
  void setCrystals(int count);

  void doLockPosition(int index);
  void doBtnEngrave();
  void doBtnClear();

  int crystals_ = 0;
  std::optional<int> attribute_;
};
