#pragma once

#include <array>

#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

/// Which plot a pet is fed on, and the set whose pet it is.
struct FeedingPlot {
  int plot = 0;
  int set = 0;
};

/// Feeding the pet on a plot of the farm: the food on offer, what each kind of food would give, a new draw of the
/// food for diamonds or a card, and the best food at once.
class PetFoodLayer : public UILayer {
 public:
  static constexpr int foodKinds = 5;

  /// The looks of the chosen food and of the others, which the layout leaves out.
  static void preload(PreloadList& list);

  using Argument = FeedingPlot;
  explicit PetFoodLayer(FeedingPlot plot) : plot_(plot) {}

  bool init() override;

 private:
  void event_refresh();
  void showEnergies();
  void refreshCallButton();
  void handleFeed();
  void handelRefreshFood();
  void sendRefreshFood();
  void handleCall();

  FeedingPlot plot_;
  Choice foods_;
  int curFood_ = 0;
};
