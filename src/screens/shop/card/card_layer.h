#pragma once

#include "ui/router/preload_list.h"
#include "ui/screen/content_panel.h"

/// Five face-down cards: a draw turns the chosen one over and shows what the server gave, times the card's factor.
/// The events screen shows it as one of its pages.
class CardLayer : public ContentPanel {
 public:
  static constexpr int cards = 5;
  /// The cards' backs.
  static void preload(PreloadList& list);

  bool init() override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void handleDrawCard(int index);
  void event_refresh();
  void event_refresh_card();
  void refreshTimes();
  void refreshRule();
  /// Turns the card face down again, once the reward has been seen long enough.
  void shuffle();
  /// The rewards that are above 0, stacked on the card; each flies its full amount.
  void showRewards(Node& card, int factor);
  void showFactor(Node& card, int factor);

  int chosen_ = 0;
  bool busy_ = false;
  double busySince_ = 0;
};
