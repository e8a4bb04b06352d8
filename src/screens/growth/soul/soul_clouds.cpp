/*
 * Tiles one picture into columns that scroll leftwards behind a screen's layout, over a black
 * layer one step further back. build lays the columns out once and registers drift as a frame
 * callback, which then moves them; a picture without a size leaves just the black.
 */
#include "screens/growth/soul/soul_clouds.h"

#include "core/resource_paths.h"
#include "core/screen.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/sprite.h"

namespace {

constexpr float cloudScale = 2;

}  // namespace

void SoulClouds::build(UILayer& screen, float speed) {
  speed_ = speed;
  auto night = ColorLayer::create({0, 0, 0, 255});
  night->setPosition(screen.toLocal({0, 0}));
  screen.addChild(std::move(night), -2);
  const std::string path = Utility::getImagePath(picture);
  const Size cloud = Sprite::createOrEmpty(path)->size();
  const int w = static_cast<int>(cloudScale * cloud.width), h = static_cast<int>(cloudScale * cloud.height);
  if (w <= 0 || h <= 0) return;
  const int columns = Utility::getScreenWidth() / w + 2, rows = Utility::getScreenHeight() / h + 1;

  Node* holder = screen.addChild(make<Node>());
  holder->setZ(-1);
  holder->setPosition(screen.toLocal({0, 0}));
  for (int c = 0; c < columns; ++c) {
    Node* column = holder->addChild(make<Node>());
    column->setPosition(static_cast<float>(c * w), 0);
    for (int r = 0; r < rows; ++r) {
      Sprite* smoke = column->addChild(Sprite::createOrEmpty(path));
      smoke->setAnchor({0, 0});
      smoke->setScale(cloudScale);
      smoke->setPosition(0, static_cast<float>(r * h));
    }
    columns_.push_back(column);
  }
  left_ = columns_.front()->x() - static_cast<float>(w);
  right_ = columns_.back()->x();
  screen.everyFrame("soul_clouds", [this](float) { drift(); });
}

void SoulClouds::drift() {
  for (Node* column : columns_) {
    const float x = column->x() - speed_;
    // A column keeps its overshoot when it wraps, or the spacing would slip. With left_ at -400,
    // right_ at 1200 and speed 4, one at -398 gets to -402 and lands on 1198, still 400 behind the
    // last one at 798.
    column->setX(x <= left_ ? right_ - (left_ - x) : x);
  }
}
