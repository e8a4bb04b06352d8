#pragma once

#include "core/callback.h"
#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

/// What the repeat run is asked to do with the souls that it finds.
struct RepeatSettings {
  /// Is handed the merging choice: 0, 1 or 2.
  CallbackOf<int> onConfirm = {};
};

/// The settings of a repeat run. The first two choices are fixed; the fourth takes the third with it. Nothing is kept:
/// every opening starts from none.
class SoulSettingLayer : public UILayer {
 public:
  using Argument = RepeatSettings;
  explicit SoulSettingLayer(RepeatSettings settings) : settings_(std::move(settings)) {}

  bool init() override;

 private:
  void handleSetting(int option);
  void handleConfirm();

  RepeatSettings settings_;
  Choice option3_;
  Choice option4_;
  int mode_ = 0;
};
