#pragma once

#include <array>
#include <optional>
#include <utility>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The coast's map: the five defending teams, the countdown to the next battle, and the way to every other screen of
/// the coast. It says when it is open and closed (`coastMap`); one team panel at a time is open over it.
class DefCoastLayer : public UILayer {
 public:
  bool init() override;
  /// The sea's, the crab's and the factory's animations.
  static void preload(PreloadList& list);
  void handleClose() override;
  void handleHelp() override;

  /// The map with the battle report over it at once when the battle is over, as a replayed fight returns to it.
  static Owned<Scene> sceneWithBatrep();

 protected:
  void onCleanUp() override;

 private:
  void animate();
  void update();
  void showTeamInfo();
  void showCountdown();
  void handleReward();
  void handleTeam(int team);

  void eventGetInfo();
  void eventLeaInfo();
  void eventBatReport();
  void eventUserTeam();
  void eventMonsterTeam();
  void eventLeaMechaList();

  std::array<Node*, 3> fogs_{};
  int curTeam_ = 1;        ///< the team whose panel was asked for last
  bool firstInfo_ = true;  ///< the map has not had its first "defcoast_getinfo" yet
  bool teamPanelOpen_ = false;
};
