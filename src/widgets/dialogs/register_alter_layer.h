#pragma once

#include "ui/router/ids.h"
#include "ui/screen/ui_layer.h"

/// Reminds a guest to register a new account, or to bind the present one.
class RegisterAlterLayer : public UILayer {
 public:
  bool init() override;
  /// Shows that reminder in place of the layout's own text.
  void refreshWarning(int number);

 private:
  void handleRegister() { leadOnTo(LayerId::AccountRegister); }
  void handleBindAccout() { leadOnTo(LayerId::BindAccount); }
  void leadOnTo(LayerId next);
};
