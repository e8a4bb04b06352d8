#pragma once

#include <string>
#include <vector>

#include "client/atlas/stages.h"
#include "screens/adventure/atlas/atlas_layer.h"
#include "ui/screen/ui_layer.h"

/// The stage map: the stages of the chosen chapter on a strip that slides in over the world map. A stage's button
/// starts its fight, and the button beside it the repeat fight.
class AtlasLevel : public UILayer {
 public:
  /// The layout of the chapter that it will show: each chapter has its own.
  static std::string layoutFile();
  /// What the stage map of that chapter draws beyond its layout: the stages' numbers, the bosses' portraits, the head
  /// bar and the chat strip.
  static void preload(PreloadList& list);

  bool init() override;

  /// Nothing is sent for a stage that the player has not reached, or without the energy.
  void doFight(int level);
  void handleClose() override;

 private:
  void addFrame();
  void addStages(Node& strip);
  void addStage(Node& strip, int level, Node& repeatButton, bool isLast);
  /// Where the strip comes to rest.
  float restingX(const Node& strip) const;

  void gotoWipe(int level);
  void event_enterBattleFail();
  void setHeadBarsRefresh(bool refreshes);

  MapStage stageAt(int level) const { return {chapter_, level}; }

  Handle<AtlasLayer> atlasLayer_;
  RoleHeadLayer* headBar_ = nullptr;
  int chapter_ = 0;
  std::vector<Node*> stageButtons_;
};
