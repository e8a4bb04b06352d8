/*
 * Helpers that turn arena values into pictures, bar shares, opponent figures and box cards. They
 * keep no state: figures are found again by their tag, and box contents live in the player's bag.
 * A box is shown in up to two steps, as showBoxContents may only send a request, after which the
 * screen calls showFetchedBox.
 */
#include "screens/competition/arena/arena_looks.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_paths.h"
#include "ui/figure/figures.h"

namespace arenaLook {

std::string titleBadge(int title) { return Utility::getImagePath(fmt::format("jingjichang/r-{}.png", title)); }

float honourShare(int honour, int nextThreshold) {
  // A threshold of 0 would be divided by. Otherwise 150 of 200 gives 0.75, and 250 of 200 is cut
  // to 1; both numbers become floats first, as whole-number division would drop the fraction.
  if (nextThreshold <= 0) return 0;
  return std::clamp(static_cast<float>(honour) / static_cast<float>(nextThreshold), 0.0f, 1.0f);
}

void showOpponent(Node& holder, int coatId, int status) {
  constexpr int cheering = 2, fallen = 3;
  holder.removeChildByTag(FigurePlace::usualTag);
  if (status != cheering && status != fallen) {
    if (ActionSprite* figure = showFigure(&holder, CoatFigure{.coatId = coatId}, {.at = {0.5f, 0.1f}})) {
      // A random delay keeps opponents standing side by side from moving in step.
      figure->playAniDelay(Utility::getRandom(1), PlayMode::Loop, false);
    }
    return;
  }
  Owned<ActionSprite> figure = ActionSprite::spriteWithActionFile(status == cheering ? Utility::getWinActionPath(1)
                                                                                     : Utility::getDieActionPath(1));
  figure->changeCoat(coatId);
  // The tag lets the next call remove this figure before it draws another.
  figure->setTag(FigurePlace::usualTag);
  ActionSprite* shown = Utility::addChildByAnchorPos(&holder, std::move(figure),
                                                     status == cheering ? Point{0.5f, 0.1f} : Point{0.5f, 0.6f});
  if (status == cheering) {
    shown->playAni(PlayMode::Times, 2, false);
  } else {
    shown->playAniDelay(Utility::getRandom(1), PlayMode::Loop, false);
  }
}

void showBoxContents(Node& screen, int boxId) {
  if (ItemRef contents = client().bag.getBoxItemById(boxId)) {
    Utility::createItemInfoLayer(&screen, std::move(contents));
  } else {
    BagRequests::sendItemGetBox(boxId);
  }
}

void showFetchedBox(Node& screen) {
  const ItemList& fetched = client().bag.boxItems;
  // back() must not be called on an empty list.
  if (!fetched.empty()) Utility::createItemInfoLayer(&screen, fetched.back());
}

}  // namespace arenaLook
