#pragma once

#include <functional>

#include "platform/engine/scene/node.h"

/// Parts of a screen that are built in the frames after the one that made it, one part a frame, so that no frame does
/// the whole building. A screen that waits for its pictures before it is shown waits for its parts too; one that is put
/// on stage some other way builds them as its frames come. Parts are built in the order they were added.
namespace staged {

void buildLater(engine::Node& screen, std::function<void()> part);

/// Builds the next part of `screen` or of a screen inside it, unless this frame has built a part already or made a
/// screen with parts. True when none was left: a frame that builds a part, has built one, or waits to, answers false.
bool buildNext(engine::Node& screen);
/// Whether a part of `screen` or of a screen inside it is still to be built.
bool hasPartsLeft(const engine::Node& screen);

/// This frame has had its share of work without a part, as one that heard a reply which redraws much has: the next
/// part waits for the next frame.
void holdOver();

}  // namespace staged
