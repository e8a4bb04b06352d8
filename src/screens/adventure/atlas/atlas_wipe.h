#pragma once

#include <optional>

#include "screens/adventure/atlas/atlas_layer.h"
#include "ui/list/scroll_list.h"
#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

/// The repeat fight: the chosen stage is fought several times over without being watched, one request a fight, and
/// the gains are listed.
class AtlasWipe : public UILayer {
 public:
  bool init() override;

 private:
  void bindOptions();
  void handleSelectOption(int option);
  void handleUnSelectOption(int option);
  /// The loot of the fights is sold, and the box's row shows it.
  void showAutoSell(bool sells);

  void doWipe();
  void handleContinueWipe();
  /// Asks for one fight, if the player has the energy.
  bool fightOnce();
  void event_refreshinfo();
  void doClose();

  Handle<AtlasLayer> atlasLayer_;
  ScrollList* resultList_ = nullptr;
  std::optional<int> chosenOption_;
  Choice autoSell_;
  int fightsLeft_ = 0;  ///< of the repeated fights under way
};
