#pragma once

#include <string_view>

#include "core/engine_names.h"

/// Marks that scripted actions leave for whoever waits on them.
struct ActionFlags {
  bool isActionOver = false;
  bool isButtonActing = false;
};

ActionFlags& actionFlags();

struct FadeToArg {
  float fTime = 0;
  float fOpacity = 0;
};

/// Steps for scripted actions. Those that take only the node go straight into `act::callWithNode`.
namespace ActionCallFun {

void actionOver();
void btnActOver();

/// Restarts the node's emission, if it is a particle effect.
void startParCallFun(Node& node);
/// Fades the node and everything visible under it.
void fadeToCallFun(Node& node, FadeToArg fade);

/// "r,g,b,a"
void blinkScreenCaffFun(std::string_view arguments);
/// "direction,amplitude,times"; fewer do nothing.
void shakeScreenCallFun(std::string_view arguments);

// A flash and its end, on the node and its children. The second of each pair leaves the node itself alone.
void oppositionTextureCallFun(Node& node);
void oppositionTextureCallFun2(Node& node);
void normalTextureCallFun(Node& node);
void normalTextureCallFun2(Node& node);

}  // namespace ActionCallFun
