#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

/// The three buttons that choose which set of equipment or skills a screen shows. Reputation opens the second and the
/// third. Choosing one does not put it to use. It is a member of its screen.
class SetSwitch {
 public:
  static constexpr int setCount = 3;

  /// A holder, and its buttons' name before the set's number.
  struct Bar {
    std::string_view holder = "layer_switch_equ";
    std::string_view buttons = "btn_equ";
  };

  SetSwitch() = default;
  SetSwitch(const SetSwitch&) = delete;
  SetSwitch& operator=(const SetSwitch&) = delete;

  /// The set that the hero fights with.
  static int activeSet();
  /// A chosen button's plate with the set's number on it, from 0, and the mark of the active set when `active`: what
  /// the team's screens show beside a member of that set.
  static Owned<Sprite> plate(int set, bool active);
  /// The buttons' looks, chosen and not, and the mark of the set in use.
  static void preload(PreloadList& list);
  /// What `plate` draws, for each set.
  static void preloadPlates(PreloadList& list);

  /// Starts on the active set. `onSwitch` runs when the player has chosen another than the shown one.
  void bind(UILayer& screen, Bar bar, std::function<void()> onSwitch);
  /// A second place with the same choice.
  void addBar(Bar bar);

  int shownSet() const { return shownSet_; }
  /// `onSwitch` does not run.
  void showSet(int set);
  /// Keeps the bars away, whatever the reputation.
  void setHidden(bool hidden);

 private:
  void handleSwitchEqu(int set);
  void refreshSwitchEqu();

  UILayer* screen_ = nullptr;
  std::vector<Bar> bars_;
  /// A bar's buttons, in the order of the bars.
  std::deque<Choice> choices_;
  std::function<void()> onSwitch_;
  int shownSet_ = 0;
  bool hidden_ = false;
};
