/*
 * Builds the park from its layout, starts the clouds and the wheel on endless actions and sets the
 * sky once from the stored night flag. From then on a per-frame update brings clouds that have
 * left on the right back in on the left, and switches the sign's light. A derived scene adds its
 * own nodes in onInitMap, which runs once the arena and the sign are looked up and before anything
 * moves.
 */
#include "screens/adventure/carnival/carnival_bg_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "core/store/flags.h"
#include "platform/engine/action/actions.h"
#include "ui/router/route_table.h"

namespace {

constexpr int starCount = 13;
/// The sign switches its lights every so many frames.
constexpr int signFrames = 5;
constexpr std::string_view signLit = "youlechang/light1.png", signDimmed = "youlechang/light2.png";

}  // namespace

void CarnivalBgLayer::preload(PreloadList& list) { list.addImages({std::string(signLit), std::string(signDimmed)}); }

bool CarnivalBgLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Carnival))) return false;
  arena_ = node("arena");
  flashWord_ = node<Sprite>("flash_word");
  onInitMap();

  letCloudsDrift();
  constexpr float wheelDegreesASecond = 10;
  node("img_wheel")->runAction(act::forever(act::rotateBy(1, wheelDegreesASecond)));
  fitBackdrop(*node("day_bg"));
  fitBackdrop(*node("night_bg2"));
  setNight(DataBase::readIsNight(), 0);
  everyFrame("park", [this] { update(); });
  Utility::checkTeach(*this);
  return true;
}

void CarnivalBgLayer::letCloudsDrift() {
  // Points a second, of each cloud in turn: the nearer ones go faster.
  constexpr std::array<float, 4> speeds{10, 20, 10, 20};
  for (std::size_t i = 0; i < clouds_.size(); ++i) {
    clouds_[i] = node(fmt::format("img_cloud_{}", i + 1));
    clouds_[i]->runAction(act::forever(act::moveBy(1, {speeds[i], 0})));
  }
}

/// Scaled up to reach the window's right and lower edges from where it starts.
void CarnivalBgLayer::fitBackdrop(Node& backdrop) {
  // A side of zero would be divided by below.
  if (backdrop.width() <= 0 || backdrop.height() <= 0) return;
  const Size window = Utility::getScreenSize();
  const Point origin = backdrop.toWorld({});
  // The larger ratio wins, so that both edges are reached: if the width needs 2 and the height
  // 1.6, the backdrop grows by 2 and overshoots downwards.
  backdrop.setScale(
      std::max((window.width - origin.x) / backdrop.width(), (window.height - std::abs(origin.y)) / backdrop.height()));
}

// The clouds and the day backdrop fade against the stars and the moon: whichever group goes to
// 255, the other goes to 0.
void CarnivalBgLayer::setNight(bool night, float seconds) {
  const float sky = night ? 0 : 255;
  const int stars = night ? 255 : 0;
  for (Node* cloud : clouds_) Utility::setSpriteChildrenFadeTo(cloud, seconds, sky, true);
  Utility::setSpriteChildrenFadeTo(node("day_bg"), seconds, sky, true);
  for (int i = 0; i < starCount; ++i) node(fmt::format("star{}", i))->runAction(act::fadeTo(seconds, stars));
  node("moon")->runAction(act::fadeTo(seconds, stars));
}

void CarnivalBgLayer::update() {
  const float window = Utility::getScreenSize().width;
  for (Node* cloud : clouds_) {
    const float half = cloud->width() * cloud->scaleX() / 2;
    // Waits until the whole cloud is out of sight: one 200 wide in a window of 960 turns back once
    // its x passes 1060, and starts again at -100.
    if (cloud->x() - half > window) cloud->setX(-half);
  }

  // Behind a hidden arena the sign's frame count stands still too.
  if (!arena_->visible()) return;
  // The count runs from 1 to 10: lit at 5, dimmed at 10 and back to 0, so each light lasts five
  // frames.
  if (++signFrames_ == signFrames) {
    Utility::resetSpriteTexture(flashWord_, Utility::getImagePath(signLit));
  } else if (signFrames_ == 2 * signFrames) {
    Utility::resetSpriteTexture(flashWord_, Utility::getImagePath(signDimmed));
    signFrames_ = 0;
  }
}
