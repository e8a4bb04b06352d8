/*
 * Keeps the map's sky drifting and turns it between day and night. The constructor finds the
 * clouds by name, takes each row's limits from where they stand and starts an endless move to the
 * left, so cloudMove has only to catch the clouds that went too far. DayNight swaps the cloud
 * pictures at once, while the stones and the night's glow are given a number of seconds to change.
 * The map is held by reference and must outlive this object.
 */
#include "screens/social/manor/manor_sky.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture.h"
#include "ui/screen/ui_layer.h"

namespace {

/// Points a second, for the rows from the top.
constexpr std::array fManorCloudSpeed{10.f, 16.f, 20.f};
/// The width of the design window, which each row of clouds spans twice.
constexpr float rowWidth = 1136;
constexpr int stones = 6;
constexpr Color nightTint{128, 128, 128}, dayTint{255, 255, 255};
constexpr float shown = 255, gone = 0;

struct Look {
  std::string_view day, night;
};
/// The same cloud by day and by night; each picture's name is found inside the name of what a cloud shows.
constexpr std::array looks{Look{"x-yun1.png", "x-yun1-1.png"}, Look{"YUN1-1.png", "YUN1.png"},
                           Look{"YUN2-2.png", "YUN2.png"}, Look{"YUN3-3.png", "YUN3.png"}};

std::string cloudName(int row, int index) { return fmt::format("layer_cloud{}_{}", row, index); }

}  // namespace

ManorSky::ManorSky(UILayer& map) : map_(map) {
  for (int row = 0; row < std::ssize(rows_); ++row) {
    Row& each = rows_[row];
    each.speed = fManorCloudSpeed[row];
    for (int index = 0; index < 2; ++index) {
      each.clouds[index] = map_.node(cloudName(row, index));
      each.clouds[index]->runAction(getMoveAction(each.speed));
    }
    // Both limits come from the layout's own positions, cut to whole points. With the two clouds
    // at x 0 and 1136, wrapAt is -1136 and resetX is 1136.
    each.wrapAt = static_cast<int>(each.clouds[0]->x() - rowWidth);
    each.resetX = static_cast<int>(each.clouds[1]->x());
  }
  Node* big = map_.node("cloud0");
  big->setScale(Utility::getScreenSize().width / big->width());
  scaleBackdrop();
}

Action ManorSky::getMoveAction(float speed) { return act::forever(act::moveBy(1, {-speed, 0})); }

/// The backdrop reaches from where it stands to the window's far edges.
void ManorSky::scaleBackdrop() {
  Node* day = map_.node("day_bg");
  const Point from = day->toWorld({});
  const Size screen = Utility::getScreenSize();
  // The larger ratio wins, so that neither direction is left uncovered. A 1136 by 640 backdrop at
  // the origin of a 1280 by 720 window needs 1.127 across and 1.125 up, and gets 1.127.
  const float scale = std::max(std::floor(screen.width - from.x) / day->width(),
                               std::floor(screen.height - std::abs(from.y)) / day->height());
  day->setScale(scale);
  map_.node("night_bg2")->setScale(scale);
}

void ManorSky::cloudMove() {
  for (Row& row : rows_) {
    for (Node* cloud : row.clouds) {
      if (cloud->x() >= row.wrapAt) continue;
      // The overshoot is carried over, which keeps the gap between the two clouds whatever the
      // frame time. With limits of -1136 and 1136, a cloud found at -1140 is 4 too far and goes to
      // 1132.
      cloud->setPosition({row.resetX - (row.wrapAt - cloud->x()), cloud->y()});
      // The old endless move has to go first, or the cloud would have two of them at once.
      cloud->stopAllActions();
      cloud->runAction(getMoveAction(row.speed));
    }
  }
}

void ManorSky::resetCloudTexture(Node& cloud, bool night) {
  auto* sprite = dynamic_cast<Sprite*>(&cloud);
  if (!sprite || !sprite->texture()) return;
  const std::string& name = sprite->texture()->name();
  for (const Look& look : looks) {
    // The search is for the opposite look, so a picture that already has the wanted one matches
    // nothing and stays. Turning to night, "x-yun1.png" becomes "x-yun1-1.png", and a second call
    // leaves it alone.
    if (name.find(night ? look.day : look.night) == std::string::npos) continue;
    Utility::resetSpriteTexture(sprite,
                                Utility::getImagePath(fmt::format("xiulian/{}", night ? look.night : look.day)));
    return;
  }
}

void ManorSky::DayNight(bool night, float seconds) {
  const auto swap = [night](Node& cloud) {
    resetCloudTexture(cloud, night);
    for (Node* child : cloud.children()) {
      if (child->visible()) resetCloudTexture(*child, night);
    }
  };
  for (const Row& row : rows_) {
    for (Node* cloud : row.clouds) swap(*cloud);
  }
  swap(*map_.node("cloud0"));
  for (int stone = 0; stone < stones; ++stone) {
    Utility::setSpriteChildrenColorAction(map_.node(fmt::format("stone{}", stone)), night ? nightTint : dayTint,
                                          seconds, true);
  }
  Utility::setSpriteChildrenFadeTo(map_.node("night_bg"), seconds, night ? shown : gone, false);
}
