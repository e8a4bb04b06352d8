#pragma once

#include "screens/home/forge/forge_tab.h"

/// Rolls a piece's random attributes anew, and shows the old ones beside the new.
class ResetTab : public ForgeTab {
 public:
  ResetTab(UILayer& owner, const ForgeSelection& selection)
      : ForgeTab(owner, selection, {"equ_reset_icon", "equ_reset_name"}) {}

  void bind() override;
  void draw() override;

 private:
  /// Null only empties the holder.
  void refreshResetInfo(std::string_view holder, const Piece& shown);
  void doBtnReset();
  void eventReset_Succeed();

  /// The piece as it was when the last request left.
  Piece before_;
};
