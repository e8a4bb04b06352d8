/*
 * Turns the player's heart points into heart pictures and tells whether they suffice for a fight.
 * Both read client().door.heart at the call, so a screen must call showDoorHearts again when the
 * points change.
 */
#include "screens/adventure/door/door_hearts.h"

#include <fmt/format.h>

#include <array>

#include "client/client.h"
#include "client/door/door.h"
#include "client/player/system_buff.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/sprite.h"

namespace {

constexpr int pointsAHeart = 10;
constexpr int hearts = 5, heartsWithoutCard = 3;
/// Full, half and empty.
constexpr std::array<std::string_view, 3> heartLooks{"shenmimen/xin1.png", "shenmimen/xin2.png", "shenmimen/xin3.png"};

}  // namespace

void preloadDoorHearts(PreloadList& list) {
  for (const std::string_view look : heartLooks) list.addImages({std::string(look)});
}

void showDoorHearts(UILayer& screen) {
  const int points = client().door.heart;
  const bool monthCard = client().systemBuff.mc;
  for (int k = 0; k < hearts; ++k) {
    auto* heart = screen.node<Sprite>(fmt::format("heart{}", k));
    heart->setVisible(monthCard || k < heartsWithoutCard);
    // With 25 points the first two hearts are full, the third is half, as 25 lies between 20 and
    // 30, and the rest are empty.
    const std::string_view picture = points >= pointsAHeart * (k + 1) ? heartLooks[0]
                                     : points > pointsAHeart * k      ? heartLooks[1]
                                                                      : heartLooks[2];
    Utility::resetSpriteTexture(heart, Utility::getImagePath(picture));
  }
}

// Nine points still draw a half heart but are not enough here.
bool doorHasAHeart() { return client().door.heart >= pointsAHeart; }
