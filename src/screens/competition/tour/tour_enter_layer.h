#pragma once

#include "client/battle/battle_hero.h"
#include "ui/screen/ui_layer.h"

class RoleInfo3Layer;

/// The tournament between its seasons: the rules and rewards, the last champion, and the sign-up; and the way to the
/// last bracket, the player's matches and bets, and the shop.
class TourEnterLayer : public UILayer {
 public:
  bool init() override;
  /// Home.
  void handleClose() override;

 private:
  void setType();
  void event_refreshInfo();
  void event_refresh();
  void showRules();
  void showChampion();
  void clearChampion();

  void handleApply();
  void handleSelcet(int type);
  void handlePreRace();
  void handleMyRace();
  void handleMyBet();
  void handleExchange();
  void handleShare();
  void event_refreshMyRace();
  void event_refreshMyBet();

  /// The sign-up that this panel sent has not been answered yet.
  bool askedHere_ = false;
};

/// The fighter, or the three heroes of the team, as the server signed them up, beside the player's as of now; the
/// player signs up again to bring them up to date.
class TourSignInfoLayer : public UILayer {
 public:
  bool init() override;

 private:
  void event_refreshSignInfo();
  void event_updateSignInfo();
  void handleUpdate();
  void handleRoleInfo(int data);
  void showTeamRow(int row, const char* side, const BattleHero& hero);

  // In the personal tournament: the fighter as signed up, and as of now.
  RoleInfo3Layer* signedPanel_ = nullptr;
  RoleInfo3Layer* currentPanel_ = nullptr;
};
