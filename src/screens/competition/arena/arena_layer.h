#pragma once

#include "client/arena/arena.h"
#include "ui/figure/figures.h"
#include "ui/screen/ui_layer.h"

class GoldLayer;
class ScrollLayer;

/// The older arena, for servers without the honour arena: five enemies, a few battles a day with a cool-down after
/// each, a refresh of the enemies, and the recent fights with their replays and free revenges.
class ArenaLayer : public UILayer {
 public:
  static constexpr int enemyCount = 5;

  /// The recent fights' rows, the purse, and the hero as the set in use dresses him.
  static void preload(PreloadList& list);
  bool init() override;

  void handleBack();
  void handleRefresh();
  void handleClear();
  void handleAdd();
  void handleBattle(int enemy);
  void handleRenown();

  /// What is left of the cool-down, 0 when it is over.
  static int getCdTime();

 private:
  void event_refresh_battle_info();
  /// The player's hero and pet, as the set in use dresses them.
  void showRole();
  void refreshRoleAni();
  void refreshPetAni();
  void refreshEnemy(const UserBase& enemy, int index);
  void refreshCD();
  void createBattleInfo(const ArenaRecord& record, int index);
  void createBattleRecord(UILayer& row, const ArenaRecord& record, int index, bool revengeLine);
  void handleCheckBattle(int index);
  void handleCheckRevenge(int index);
  void handleRevenge(int index);
  void refreshNumber(std::string_view label, int number);

  ScrollLayer* list_ = nullptr;
  GoldLayer* gold_ = nullptr;
  /// What a reply has just put on is read before the hero wears it.
  ComingFigure figure_;
};
