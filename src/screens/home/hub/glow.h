#pragma once

#include "widgets/badges.h"

/// Where the status bar's buttons carry their counts.
inline constexpr Point badgePlace{0.8f, 0.8f};

/// Turns the light behind a button of the status bar on or off. Null is passed over.
inline void setGlow(Node* button, int tag, bool on) {
  if (on) {
    Utility::createAlertLightAct(button, {0.5f, 0.6f}, tag, 1.1f);
  } else if (button) {
    button->removeChildByTag(tag);
  }
}
