#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

class PreloadList;

// Rows that hang from their upper left corner.
namespace Utility {

/// The bar behind a heading.
Owned<Layer> createSkillTitleBg(int width);
/// One benefit of a month card, or of a VIP level.
Owned<Layer> createMonthCardContentBg(std::string_view text, int width, bool highlighted);
Owned<Layer> createVipContentBg(std::string_view title, std::string_view text, int width, bool highlighted);
/// The bullets and the title plates of those rows.
void preloadContentBgs(PreloadList& list);

}  // namespace Utility
