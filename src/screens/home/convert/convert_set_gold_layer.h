#pragma once

#include "screens/home/convert/convert_layer.h"
#include "ui/screen/ui_layer.h"

/// Asks how much gold to put aside for automatic conversions.
class ConvertSetGoldLayer : public UILayer {
 public:
  bool init() override;

 private:
  int amount() const;
  void setAmount(int amount);
  void handleSub();
  void handleAdd();
  void handleConfirm();

  Handle<ConvertLayer> converter_;
  EditBox* input_ = nullptr;
};
