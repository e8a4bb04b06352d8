#pragma once

#include <span>
#include <string_view>

#include "ui/screen/ui_layer.h"

/// The screen below the overlay, or the topmost screen on it, that names the node. Null when none does.
UILayer* screenBelowNaming(UILayer& overlay, std::string_view name);

/// Puts a guide overlay's hand on the node that it names, on the screen below the overlay or a screen on that one: the
/// hand's finger on the node's centre, the hand wholly in the window, and the guide and its bubble (the overlay's
/// "guide") where they hide neither. Screens settle their nodes as they open and as the server's answers arrive, so an
/// overlay does this every frame. The hand is the overlay's "btn_flag" where only a tap on it goes on, else its "hand".
/// The guide also leaves in view each of the nodes that the step speaks of, on the same screen; a step that only talks
/// names no node to point at, and its guide leaves those alone. Answers the node pointed at, or null when the screen
/// below has none of that name.
const engine::Node* pointAt(UILayer& overlay, std::string_view name, std::span<const std::string_view> described = {});
