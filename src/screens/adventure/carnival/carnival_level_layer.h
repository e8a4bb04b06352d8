#pragma once

#include <vector>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The carnival's stages on a strip that the finger drags. The player fights only the next one, and the server keeps
/// the progress; after each fight the battle comes back here.
class CarnivalLevelLayer : public UILayer {
 public:
  bool init() override;
  /// The stages' looks, open and locked, and their numbers.
  static void preload(PreloadList& list);
  /// Closes the carnival too, and the next battle goes back to its own scene again.
  void handleClose() override;

 private:
  void addCloseButton();
  void addStage(Node& strip, int stage);
  void doFight(int stage);
  /// However a fight that was asked for ends without a battle. After a closed carnival the button stays off.
  void fightRefused(bool enableButton = true);
  void onEnter() override;
  void onCleanUp() override;

  std::vector<Node*> stageButtons_;
  /// The stage to fight next, from 0.
  int progress_ = 0;
  bool fighting_ = false;
  /// Its own fight is about to replace the scene, and the battle will come back here.
  bool leavingForFight_ = false;
};
