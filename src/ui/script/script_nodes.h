#pragma once

#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/resource/plist.h"
#include "ui/figure/figure_look.h"

// The node of one script entry, with its properties and its actions started, not yet in any tree. Null when the entry
// names nothing that can be made.
namespace Utility {

Owned<Layer> createLayerWithScript(const engine::Plist& entry);
Owned<Sprite> createSpriteWithScript(const engine::Plist& entry);
Owned<Label> createLabelTTFWithScript(const engine::Plist& entry);
Owned<ColorLayer> createColorLayerWithScript(const engine::Plist& entry);
Owned<Particles> createParticleWithScript(const engine::Plist& entry);
/// These two are already playing.
Owned<Sprite> createActionSpriteWithScript(const engine::Plist& entry, const FigureLook& look);
Owned<Sprite> createActionSpriteSetWithScript(const engine::Plist& entry, const FigureLook& look);

/// The picture entry `name` of a script file.
Owned<Sprite> createSpriteWithSpriteName(std::string_view file, std::string_view name);

/// The look that the entry's dress keys give.
FigureLook readScriptLook(const engine::Plist& entry);
/// The entry's own text, or else the word that it names.
std::string readScriptText(const engine::Plist& entry);

}  // namespace Utility
