#pragma once

#include "platform/engine/base/color.h"
#include "platform/engine/base/geometry.h"

enum class ShakeDirection { Vertical = 0, Horizontal = 1 };

// The window. A point is one pixel of the design resolution on every platform that the game runs on.
namespace Utility {

engine::Size getScreenSize();
int getScreenWidth();
int getScreenHeight();
/// In whole points.
engine::Rect getScreenRect();

/// Whether the home screen shows the frame and window sizes, for whoever tries a new device.
void setDisplaySize(bool show);
bool isDisplaySizeShown();

/// Stops whatever the running scene is doing, puts it back in place and shakes it.
void shakeScreen(ShakeDirection direction, int amplitude, int times);
/// Flashes a colour over the running scene three times.
void blinkScreen(engine::Color4 color);

}  // namespace Utility
