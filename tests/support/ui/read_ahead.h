#pragma once

#include <string>
#include <vector>

#include "core/engine_names.h"
#include "ui/router/ids.h"

/// What the sprites under some parts of a screen show, and which of those pictures its route does not name to be read
/// ahead by the loader: its layout's list, and a pop-up's `readsAhead` or a scene's `preloads`.
struct PicturesReadAhead {
  std::vector<std::string> shown;
  std::vector<std::string> unread;
};
PicturesReadAhead picturesReadAhead(LayerId id, const std::vector<Node*>& parts);
PicturesReadAhead picturesReadAhead(SceneId id, const std::vector<Node*>& parts);
