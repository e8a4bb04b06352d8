#pragma once

#include <optional>
#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/resource/plist.h"
#include "ui/figure/figure_look.h"
#include "ui/router/preload_list.h"

// A node script is a dictionary of entries, each of which adds a node to a tree or changes one that is there.
namespace Utility {

/// Layers, and entries with "pre_" in their keys, come first. A missing script adds nothing and is not reported (most
/// weapons have none); neither does one that is being run already.
void addChildFromScript(Node& parent, std::string_view path);

/// What the script's entries show, for a loader to read ahead: their pictures and the action files that they play.
void preloadScript(PreloadList& list, std::string_view path);

/// Makes, places and starts one entry. `look` takes the place of the entry's own dress keys.
void createNodeWithScript(Node& root, const engine::Plist& entry, std::optional<FigureLook> look = std::nullopt);

}  // namespace Utility
