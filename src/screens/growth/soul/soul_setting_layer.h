#pragma once

#include "core/callback.h"
#include "ui/screen/ui_layer.h"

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
  void showChoices();

  RepeatSettings settings_;
  bool option3_ = false;
  bool option4_ = false;
  int mode_ = 0;
};
