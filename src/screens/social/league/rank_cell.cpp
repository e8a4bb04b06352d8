/*
 * Fills a node with one picture for a rank: a medal for a place that the medal table covers, or
 * else a number cut from a strip of digits. The node is emptied first, so the same cell can be
 * filled again for another rank.
 */
#include "screens/social/league/rank_cell.h"

#include <array>

#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/text/color_words.h"

namespace {

constexpr std::array medals{"jingjichang/1st.png", "jingjichang/2nd.png", "jingjichang/3rd.png"};
constexpr int digitWidth = 36, digitHeight = 26;
constexpr const char* digits = "jingjichang/hero-num.png";

}  // namespace

void showRankCell(Node* cell, int rank, float digitScale, bool grey) {
  if (!cell) return;
  cell->removeAllChildren();
  Owned<Sprite> shown;
  // Rank 1 reads medals[0] and rank 3 reads medals[2]; rank 4, and also 0 or a negative rank, goes
  // to the digits.
  if (rank >= 1 && rank <= std::ssize(medals)) {
    shown = Sprite::create(Utility::getImagePath(medals[rank - 1]));
  } else {
    shown = Utility::getNumSprite(Utility::getImagePath(digits), digitWidth, digitHeight, rank, 0);
    if (shown) shown->setScale(digitScale);
  }
  if (!shown) return;
  // Greying comes after the sprite is complete and before it is moved into the cell, since `shown`
  // is empty after the move.
  if (grey) Utility::setSpriteChildrenGrayTexture(shown.get(), true);
  Utility::addChildInCenterPos(cell, std::move(shown));
}

void preloadRankCells(PreloadList& list) { list.addImages({medals[0], medals[1], medals[2], digits}); }
