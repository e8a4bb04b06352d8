#pragma once

#include <string_view>

#include "screens/adventure/chaltour/chaltour_popup.h"

/// The five boxes that so many wins open: ahead, ready to collect, or collected. A box shows what it holds when
/// pressed.
class ChalTourBoxLayer : public ChalTourPopup {
 public:
  /// What a box that is ready to collect glows with.
  static constexpr std::string_view readyGlow = "ui-16-baoxiangfaguang.act";

  bool init() override;

 private:
  void event_refresh_box();
  void event_check_boxinfo();
  void receiveBox(int slot);
  /// The list's box at that position.
  void checkBox(int position);
};
