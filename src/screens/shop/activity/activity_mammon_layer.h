#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "ui/screen/content_panel.h"

/// The lucky-number bet: a stake of diamonds a limited number of times, and a win that the server draws, shown on five
/// digit reels that stop one after another, units first. Reels above the ceiling are crossed out.
class ActivityMammonLayer : public ContentPanel {
 public:
  static constexpr int reelCount = 5;
  /// The reels' digits and the cross of a reel that won nothing, by their names in the picture folder.
  static constexpr std::string_view reelDigits = "notice/big-num3.png", reelCross = "notice/x.png";

  /// `showDiamonds` writes a balance into the events screen's counter.
  ActivityMammonLayer(int activityId, std::function<void(int)> showDiamonds)
      : activityId_(activityId), showDiamonds_(std::move(showDiamonds)) {}
  bool init() override;
  bool spinning() const { return spinning_; }

 private:
  struct Reel {
    std::array<Sprite*, 10> digits{};
    Sprite* cross = nullptr;
    bool crossed = false;
    float speed = 0;
    bool accelerating = false;
    bool stopped = false;
  };

  void initLayer();
  void refreshLayer();
  void handleBet();
  void receive();
  void betRefused();
  void run(float dt);
  void checkStop();
  /// Puts the reel's band at rest on its digit.
  void rest(Reel& reel, int digit) const;

  /// Looked up on use: another screen's request may add a description, and a sign-in empties the list.
  int activityId_;
  std::function<void(int)> showDiamonds_;
  std::array<Reel, reelCount> reels_{};
  float digitHeight_ = 0;
  /// The bet that this panel sent and that awaits its answer: only its answer spins the reels.
  bool betting_ = false;
  bool spinning_ = false;
  int reelsInPlay_ = 0;
  float spun_ = 0;
  float soundTimer_ = 0;
};
