#pragma once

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
  Choice options_;  ///< how many fights: while the energy lasts, 4 or 20
  Choice dots_;
  Choice autoSell_;
  int fightsLeft_ = 0;  ///< of the repeated fights under way
};
