#pragma once

#include "screens/home/forge/forge_tab.h"
#include "screens/home/forge/fusion_view.h"
#include "screens/home/forge/synthesis_choice.h"

/// Raises a coat, a pet or a gem by spending others of its like, and evolves the coats that are ready.
class SynthesisTab : public ForgeTab {
 public:
  SynthesisTab(UILayer& owner, const ForgeSelection& selection)
      : ForgeTab(owner, selection, {"btn_synmain", "equ_syn_name"}), fusion_(owner, selection) {}

  void bind() override;
  void draw() override;
  /// Chooses the materials afresh.
  void startOver() override;
  bool accepts(const EmhItem& item) const override;
  void drop(const EmhItem& material, const Node& target) override;

  void noteBagTap(int position) { fusion_.noteBagTap(position); }

 private:
  void drawStock(const EmhItem& shown);
  void drawFirstMaterial(const EmhItem& shown);
  void drawSecondMaterial(const EmhItem& shown);
  void drawPrice(const ItemRef& shown);
  void drawProgress(const ItemRef& shown);
  void showEvolvedAttributesButton(bool shown);

  void doBtnClickSyn();
  void combine(const EmhItem& current);
  void buyGem(int id);
  void evolveCoat();
  void upgradeCoat(const EmhItem& coat);
  void doBtnCoatEvoAttr();
  void doBtnSynHelp();

  void chooseAgain();
  void eventBuyItem_Succeed();

  SynthesisChoice choice_;
  FusionView fusion_;
};
