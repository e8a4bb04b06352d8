#include "startup/loading_bar.h"

#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/sprite.h"

Progress* addLoadingBar(Node& parent, Point at) {
  Sprite* track = parent.addChild(Sprite::createOrEmpty(Utility::getImagePath("loading/loading-1.png")));
  track->setPosition(at);
  auto filling = Progress::create(Utility::getImagePath("loading/loading-2.png"), Progress::Type::bar);
  filling->setMidpoint({0, 0.5f});
  filling->setChangeRate({1, 0});
  return Utility::addChildInCenterPos(track, std::move(filling));
}
