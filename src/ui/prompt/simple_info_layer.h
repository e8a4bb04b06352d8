#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

/// A short text in a small frame that goes by itself. It hangs from its position, by its top centre.
class SimpleInfoLayer : public Layer {
 public:
  static Owned<SimpleInfoLayer> layerWithContent(std::string_view text);
};
