#pragma once

#include <optional>

#include "screens/adventure/atlas/atlas_layer.h"
#include "ui/list/scroll_list.h"
#include "ui/screen/ui_layer.h"

/// The repeat fight: the chosen stage is fought several times over without being watched, one request a fight, and
/// the gains are listed.
class AtlasWipe : public UILayer {
 public:
  bool init() override;

 private:
  void bindOptions();
  void handleSelectOption(int option);
  void handleUnSelectOption(int option);
  void handleAutoSell();

  void doWipe();
  void handleContinueWipe();
  /// Asks for one fight, if the player has the energy.
  bool fightOnce();
  void event_refreshinfo();
  void doClose();

  Handle<AtlasLayer> atlasLayer_;
  ScrollList* resultList_ = nullptr;
  std::optional<int> chosenOption_;
  int fightsLeft_ = 0;  ///< of the repeated fights under way
  bool autoSells_ = false;
};
