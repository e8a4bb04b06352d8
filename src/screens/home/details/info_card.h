#pragma once

#include <string_view>

#include "ui/screen/ui_layer.h"

/// A pop-up about a fighter or a skill. Its close button, or a touch outside it, closes it.
class InfoCard : public UILayer {
 protected:
  bool initCard(std::string_view layoutFile) {
    if (!initLayerWithMapFile(layoutFile)) return false;
    setCloseOnOutsideTouch(true);
    onTap("btn_close", &InfoCard::handleClose);
    return true;
  }
};
