#pragma once

#include "screens/home/convert/convert_machine.h"
#include "screens/home/items/item_grid.h"
#include "ui/screen/drag_screen.h"

/// Turns a coat or a pet into another of its family, which the server picks: once for gold, or again and again from a
/// budget until it has become the one that the player wants.
class ConvertLayer : public DragScreen {
 public:
  bool init() override;
  void handleHelp() override;

  // For its two dialogs.

  /// The item that an automatic run is after; 0 for none.
  int desItemId() const { return desItemId_; }
  void setDesItemId(int id);
  /// Only shows the budget.
  void setGolds(int budget);

 private:
  enum class Mode { Manual, Automatic };
  enum class Phase { Idle, AwaitingReply, Animating };
  /// The "success" of an automatic conversion.
  enum class Outcome { None = -1, NotYet = 0, Reached = 1, BudgetSpent = 2 };

  void onCleanUp() override;
  void bindItems();
  void bindButtons();

  void refreshBag();
  void appearDesConvertCoat();
  void refreshControls();

  void placeEqu(const ItemRef& item, Node& target);
  void handleSetConvertMode(Mode mode);
  void handleSetDesCoat();

  // A run
  void handleConvert();
  void handleStartConvert();
  void handleStopConvert();
  void event_refreshConvertCoat();
  void finishStep();
  void handleEndConvert();
  void event_fail();

  ItemGrid grid_;
  ConvertMachine machine_;
  Mode mode_ = Mode::Manual;
  Phase phase_ = Phase::Idle;
  Outcome outcome_ = Outcome::None;
  bool stopping_ = false;
  int desItemId_ = 0;
  int budget_ = 0;
};
