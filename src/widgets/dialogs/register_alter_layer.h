#pragma once

#include "ui/router/ids.h"
#include "ui/screen/ui_layer.h"

/// Reminds a guest to register a new account, or to bind the present one.
class RegisterAlterLayer : public UILayer {
 public:
  /// The number of the reminder to show in place of the layout's own text; 0 for that text.
  using Argument = int;

  explicit RegisterAlterLayer(int warning) : warning_(warning) {}
  bool init() override;

 private:
  void handleRegister() { leadOnTo(LayerId::AccountRegister); }
  void handleBindAccout() { leadOnTo(LayerId::BindAccount); }
  void leadOnTo(LayerId next);

  int warning_;
};
