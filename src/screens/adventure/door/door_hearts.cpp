#include "screens/adventure/door/door_hearts.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/door/door.h"
#include "client/player/system_buff.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/sprite.h"

namespace {

constexpr int pointsAHeart = 10;
constexpr int hearts = 5, heartsWithoutCard = 3;

}  // namespace

void showDoorHearts(UILayer& screen) {
  const int points = client().door.heart;
  const bool monthCard = client().systemBuff.mc;
  for (int k = 0; k < hearts; ++k) {
    auto* heart = screen.node<Sprite>(fmt::format("heart{}", k));
    heart->setVisible(monthCard || k < heartsWithoutCard);
    const char* picture = points >= pointsAHeart * (k + 1) ? "shenmimen/xin1.png"
                          : points > pointsAHeart * k      ? "shenmimen/xin2.png"
                                                           : "shenmimen/xin3.png";
    Utility::resetSpriteTexture(heart, Utility::getImagePath(picture));
  }
}

bool doorHasAHeart() { return client().door.heart >= pointsAHeart; }
