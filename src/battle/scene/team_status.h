#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "battle/record/bouts.h"
#include "core/engine_names.h"

class UILayer;

/// One side's half of the battle's top bar: the fighter's name, level and bars, and the heads of its team.
class TeamStatus {
 public:
  /// As a new HP or SP value.
  static constexpr int full = -1;

  /// Takes over the side's nodes of the screen's layout, which must outlive it.
  TeamStatus(UILayer& screen, Side side, std::size_t teamSize);

  /// Shows the hero with its current values at once. The power bar stays as it is.
  void showHero(const BattleHero& hero);
  void showValues(HeroValues values);
  /// The fighter first, then those who wait, and in grey those who were beaten.
  void resetHeadIcon(std::span<const BattleHero> team, int current);
  void emptyPower();

  // The label changes at once, and the bar slides.
  void changeHpValue(int value) { hp_.slideTo(value); }
  void changeSpValue(int value) { sp_.slideTo(value); }
  void changeFpValue(int value);

  /// What the bars show, as values of that hero. A full bar is a hair short of its maximum.
  bool hasHpLeft() const;
  void carryOver(BattleHero& hero) const;

 private:
  struct Gauge {
    Progress* bar = nullptr;
    Label* label = nullptr;
    int maximum = 0;

    void show(int value);
    void slideTo(int value);
    float percentageOf(int value) const;
    int shownShareOf(int whole) const;
  };

  Gauge makeGauge(std::string_view barName, std::string_view labelName);
  void makePowerBar();
  void collectIcons(std::size_t teamSize);
  float powerPercentage(int value) const;
  void showPowerFigure(int value);

  UILayer& screen_;
  Side side_;
  Gauge hp_;
  Gauge sp_;
  /// Null in a layout without one.
  Progress* powerBar_ = nullptr;
  int maxFp_ = 0;
  std::optional<int> lastFp_;
  std::vector<Node*> teamIcons_;
};
