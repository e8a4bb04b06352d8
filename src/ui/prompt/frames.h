#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

// The backgrounds and buttons of dialogs that are built in code. None is ever null: without its pictures it only looks
// bare.
namespace Utility {

/// A dark panel in a frame, with an ornament on top if asked for.
Owned<Layer> createBg(Size size, bool withTitle);
/// Its frame and ornament.
inline constexpr std::string_view panelFrame = "ui_2window/frame.png", panelOrnament = "home_ui/2kuang-4.png";
/// The parchment of a message box.
Owned<Layer> createNotifyBgLayer(Size size);
/// The strip of a banner.
Owned<Layer> createNotifyInfoBgLayer(Size size);
Owned<Node> createNotifyButton(std::string_view text, std::string_view font, int size);
/// What the message box, the banner and their buttons draw, by their names in the picture folder.
std::vector<std::string> notifyPictures();
/// A layer that is just a picture stretched over it.
Owned<Layer> createStretchedBg(std::string_view picture, Size size);

}  // namespace Utility
