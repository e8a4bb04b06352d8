#pragma once

#include <optional>

#include "ui/screen/content_panel.h"

/// The month card that is earned: each of its three levels opens once the diamonds that the player has bought reach its
/// threshold, and a card that is held can be raised to a higher level later.
class MonthCard2Layer : public ContentPanel {
 public:
  static constexpr int levels = 3;

  bool init() override;

  /// The width of the progress bar for so many counted diamonds against the levels' thresholds; an empty bar where a
  /// threshold that it needs is missing.
  static int barWidth(int diamonds, const std::vector<int>& thresholds);

 private:
  void initLayer();
  void showBuyView();
  void showCardView(int level);
  void setButtonGetStatus();
  void handleBug(int level);
  void handleCard(int level) const;
  void handleAddCard();
  void handleHelp() override;
  /// The level held, or none for a level that the card does not have.
  static std::optional<int> ownedLevel();

  bool upgrade_ = false;
  /// The highest level whose threshold is reached, counted from 0; -1 for none.
  int lastReached_ = -1;
  int ownedReached_ = -1;
  int viewBuilt_ = 0;
};
