#pragma once

#include "core/engine_names.h"
#include "platform/engine/resource/plist.h"

// The "initProperty" and actions of a script entry. Properties apply in the order of the file.
namespace Utility {

/// For pictures and labels.
void initSpriteProperty(Sprite& sprite, const engine::Plist& properties);
/// For every other node.
void initLayerProperty(Node& node, const engine::Plist& properties);

/// The entry's properties, and then its "runAction".
void setSpriteDatInfo(Sprite& sprite, const engine::Plist& entry);
void setLayerDatInfo(Node& node, const engine::Plist& entry);

}  // namespace Utility
