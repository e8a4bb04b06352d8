/*
 * Builds the start screen's progress bar from two pictures: the track is placed in the parent, and
 * the filling becomes the track's centred child.
 */
#include "startup/loading_bar.h"

#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/sprite.h"

namespace {

constexpr std::string_view trackPicture = "loading/loading-1.png";
constexpr std::string_view fillingPicture = "loading/loading-2.png";

}  // namespace

std::vector<std::string> loadingBarPictures() { return {std::string(trackPicture), std::string(fillingPicture)}; }

Progress* addLoadingBar(Node& parent, Point at) {
  Sprite* track = parent.addChild(Sprite::createOrEmpty(Utility::getImagePath(trackPicture)));
  track->setPosition(at);
  auto filling = Progress::create(Utility::getImagePath(fillingPicture), Progress::Type::bar);
  // A midpoint on the left edge with change along x alone makes the bar grow rightwards.
  filling->setMidpoint({0, 0.5f});
  filling->setChangeRate({1, 0});
  return Utility::addChildInCenterPos(track, std::move(filling));
}
