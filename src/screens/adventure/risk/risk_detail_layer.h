#pragma once

#include <array>
#include <string_view>

#include "screens/adventure/risk/risk_tune.h"
#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

/// Before a run: the five rides with the chosen one's length and reward, blessings, a new ride, the best ride, and the
/// start. Pop-up 70, on the risk screen.
class RiskDetailLayer : public UILayer {
 public:
  /// The chosen and unchosen looks of a ride.
  static constexpr std::string_view chosenRide = "xiulian/x-8.png", otherRide = "xiulian/x-9.png";

  bool init() override;

 private:
  void event_refresh();
  void chooseRide(int ride);
  bool offersCall() const;

  void handleBless();
  void handleRefreshRide();
  void handleCall();
  void sendSummon();
  void handleBeginRisk();

  RiskTune tune_;
  Choice rides_;
  std::array<Point, riskRides> rideStarts_{};
};
