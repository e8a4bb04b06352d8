#pragma once

#include "client/amulet/amulet.h"
#include "ui/screen/ui_layer.h"

/// Raises an amulet by one level. It shows the amulet as it is and as it would be; from level 10 on, charms can protect
/// it from a failure.
class AmuletRefineLayer : public UILayer {
 public:
  /// The position of the amulet.
  using Argument = int;

  explicit AmuletRefineLayer(int position) : position_(position) {}

  bool init() override;

 private:
  enum class Column { Current = 0, Next = 1 };

  void onCleanUp() override;

  Found<Amulet> amulet() const;
  /// The row of the refine table for the amulet's level.
  Found<AmuletRefine> step() const;

  void event_glyphsbagnum(int freeGlyphCells);
  void event_upgradeOk(int loss);

  /// Lays the charms in if they are of use and the player holds enough, and answers whether it did.
  bool placeCharm();
  void handleBtnAdd();
  void handleBtnDelete();
  void handleBtnRefine();
  void sendAmuUpgrade();

  void refresh();
  void drawCharm(const Amulet& amulet);
  void drawColumn(const Amulet& amulet, Column column);
  void drawCosts(const Amulet& amulet, const AmuletRefine& step);
  void celebrate();

  int position_;
  bool usesCharm_ = false;
};
