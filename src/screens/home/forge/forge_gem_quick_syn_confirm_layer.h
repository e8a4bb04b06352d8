#pragma once

#include <utility>

#include "ui/screen/ui_layer.h"
#include "widgets/choice.h"

/// What it costs to raise a gem where it sits, buying the two that this takes.
struct QuickSynthesisQuestion {
  int gemCost = 0;
  int craftPrice = 0;
  Callback onConfirm = {};
};

/// Shows those prices, and offers not to ask again.
class ForgeGemQuickSynConfirmLayer : public UILayer {
 public:
  using Argument = QuickSynthesisQuestion;

  explicit ForgeGemQuickSynConfirmLayer(QuickSynthesisQuestion question) : question_(std::move(question)) {}

  bool init() override;

 private:
  void handleConfirm();

  QuickSynthesisQuestion question_;
  Choice keep_;
};
