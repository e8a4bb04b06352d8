#pragma once

#include <string_view>

#include "core/engine_names.h"

// One-call access to scene maps and sprite files. Whatever cannot be found is null.
namespace Utility {

Owned<Sprite> spriteWithSpriteFile(std::string_view file, std::string_view name);

/// Never null. The look-ups below answer from the first layer that was built of a file, for as long as that lives.
Owned<Layer> layerWithFile(std::string_view path, bool withBackground = false);

Node* getMapLayerWithName(std::string_view path, std::string_view layerName);
Node* getMapLayerSpriteWithTag(std::string_view path, std::string_view layerName, int tag);
Node* getMapLayerSpriteWithTag(Node* map, int layerTag, int spriteTag);
/// The sprite's texture rectangle, moved by its layer's position.
Rect getSpriteRectInScreen(std::string_view path, std::string_view layerName, int tag);

}  // namespace Utility
