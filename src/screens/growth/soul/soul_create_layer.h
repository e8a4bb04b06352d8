#pragma once

#include <vector>

#include "screens/growth/soul/soul_clouds.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

struct UserSoul;

/// The soul altar: five masters in a row, of whom the one reached can be paid to call up a soul. The souls found wait
/// in a row of sixteen until they are picked into the soul bag or sold. One key explores until the row is full, and a
/// repeat run explores and merges in turns.
class SoulCreateLayer : public UILayer {
 public:
  static constexpr int rowSize = 16;

  /// Its altar and clouds, its purse, and what a cell shows of a soul of any grade.
  static void preload(PreloadList& list);
  bool init() override;
  void handleHelp() override;

 private:
  /// A found soul on the screen. Cells close up as souls leave; a soul keeps its place on the server.
  struct ShownCell {
    Handle<Sprite> sprite;
    int pos = 0;
  };
  /// What the screen is waiting to hear about, since a refusal that the server prompts for names no command.
  enum class Asked { Nothing, ExploreAll, Repeat, RepeatCraft };

  void bindButtons();
  void listenToReplies();

  // Drawing
  void event_refresh();
  void refreshSummon();
  void refreshPlaces();
  void refreshExploreAllButton();
  void addCell(const UserSoul& soul);
  void removeAllCells();
  /// Gives each cell its place in the order shown, and its touch area.
  void placeCells();
  void event_addSoul(int pos);
  void event_delSoul(int pos);

  // Acting
  bool isRunning() const { return oneKey_; }
  void handleCreateSoul(int place);
  void handlePickOrSell(int index);
  void handlePickAll();
  void handleSellAll();
  void handleCall();
  void handleEnterSoulRefine();
  void handleSoulSetting();

  // Runs
  void handleExploreAll();
  void handleExploreAgaint(bool stop);
  void event_fail();
  void handleRepeat(int craftMode);
  void sendRepeatStep();
  void event_refresh_repeat();
  void event_refresh_repeat_craft();
  void handleStopRepeat();
  void endRun();

  std::vector<Point> cellPositions_;
  std::vector<ShownCell> cells_;
  SoulClouds clouds_;

  /// A run of either kind is on: most buttons do nothing.
  bool oneKey_ = false;
  /// The run is the repeat run.
  bool repeat_ = false;
  int craftMode_ = 0;
  Asked asked_ = Asked::Nothing;
};
