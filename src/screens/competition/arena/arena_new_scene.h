#pragma once

#include <array>
#include <optional>

#include "client/arena/arena_new.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The honour arena: the player's card and standing, five opponents of the chosen group, and the doors to the
/// arena's pop-ups. A tap on an opponent leads to the versus pop-up, or offers to buy a challenge.
class ArenaNewScene : public UILayer {
 public:
  static constexpr int slotCount = 5;

  /// Its chat strip, its glows and lights, every title's badge, the slogans' bubble and the opponents' shadows.
  static void preload(PreloadList& list);
  bool init() override;

  /// Back to the home screen.
  void handleClose() override;
  void handleHelp() override;

  /// Nothing for a slot that holds no opponent.
  void toChallenge(int slot);
  void touchOpponentType(int type);
  void touchRefreshOppent();
  void handleAdd();
  void handleJunXian();
  void handleHonourBox();
  void handleBattleRecord();
  void handleSlogan();
  void handleAddBuff();
  void handleRanks();

 protected:
  void onCleanUp() override;

 private:
  struct Slot {
    Node* holder = nullptr;
    Node* name = nullptr;
    std::optional<ArenaUserBase> opponent;
  };

  void addSlot(int slot);
  void event_refresh_new_arenainfo();
  void event_refresh_new_arenaAddChallenge();
  void setOpponentInfo();
  void showOpponentFigures();
  void refreshOpponent();
  void refreshRoleInfo();
  void refreshChallengeTimes();
  void setRefreshButton();
  void refreshNewBtn();
  void handleRankBox();
  void addOpponentBtnLight(int type, bool lit);

  // The slogans of the opponents, one bubble at a time.
  void shuffleSlogans();
  void sloagnRun();
  void openSloagnRun(int slot);
  void closeSloagnRun();
  void removeSloganBubbles();

  std::array<Slot, slotCount> slots_;
  std::array<int, slotCount> sloganOrder_{2, 4, 1, 0, 3};
  int sloganPosition_ = 0;
  /// Whether a part that dresses the slots' figures is still to be built.
  bool figuresWaiting_ = false;
};
