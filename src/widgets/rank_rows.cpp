/*
 * Builds one line of a ranking as a node, and lists the pictures that such lines share for loading
 * ahead. The line is as tall as its band, and its parts are centred on the band's middle height,
 * from left to right: rank, framed head, name, level and value. The name's place follows from the
 * frame's width, while the other columns are fixed.
 */
#include "widgets/rank_rows.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/checked.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/glyph_label.h"
#include "ui/router/preload_list.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

namespace {

constexpr int textSize = 20;
constexpr Color rankColor{122, 37, 0};
constexpr std::array<std::string_view, 3> medals{"jingjichang/1st.png", "jingjichang/2nd.png", "jingjichang/3rd.png"};

constexpr std::string_view bandPicture = "jingjichang/hen.png", platePicture = "jingjichang/touxiang-di.png",
                           rankDigits = "jingjichang/hero-num.png", levelPicture = "jingjichang/lv.png";

}  // namespace

// The head and the value's icon are the caller's and differ from line to line, so they aren't
// listed here.
void Utility::preloadRankRows(PreloadList& list) {
  list.addImages(
      {std::string(bandPicture), std::string(platePicture), std::string(rankDigits), std::string(levelPicture)});
  for (const std::string_view medal : medals) list.addImages({std::string(medal)});
}

// `shown` is taken by value because its head is moved into the row.
Owned<Node> Utility::createRankRow(RankRow shown, float width) {
  Owned<Layer> band = Utility::createLandscapeBg(Utility::getImagePath(bandPicture), static_cast<int>(width));
  const float height = band->height();
  auto row = make<Node>();
  row->setSize({width, height});
  const float middle = height / 2;
  row->addChild(std::move(band))->setPosition(0, middle);

  Owned<Node> rank;
  // Rank 1 is index 0. Rank 0 or a rank past 3 finds no medal and is written in digits. The
  // subtraction is done in 64 bits so that the lowest int can't overflow.
  if (const std::string_view* medal = findAt(medals, std::int64_t{shown.rank} - 1)) {
    rank = piece::image(*medal);
  } else {
    rank = GlyphLabel::create(std::to_string(shown.rank), Utility::getImagePath(rankDigits), {36, 26}, '0');
  }
  piece::put(*row, std::move(rank), anchor::centre, {40, middle});

  constexpr float plateX = 85;
  // `piece::image` never gives null, so `plate` needs no check before its size is read.
  Node* plate = piece::put(*row, piece::image(platePicture), anchor::left, {plateX, middle});
  if (shown.head) {
    // The head is scaled to stand 16 higher than its frame: in a frame 64 high, a head of 100 gets
    // the scale 0.8.
    shown.head->setScale(safeRatio(plate->height() + 16, shown.head->height()));
    piece::put(*plate, std::move(shown.head), anchor::centre, plate->size().centre());
  }
  // Cut to a whole coordinate, so that the text doesn't start between two: a frame 71.5 wide gives
  // 166 rather than 166.5.
  const float nameX = std::trunc(plateX + plate->width() + 10);
  piece::put(*row, Utility::createWord(shown.name, font::plain, textSize, rankColor), anchor::left, {nameX, middle});
  piece::put(*row, Utility::createIconWithNum(Utility::getImagePath(levelPicture), shown.level, rankColor, textSize),
             anchor::left, {330, middle});
  piece::put(*row, Utility::createIconWithNum(shown.valueIcon, shown.value, rankColor, textSize), anchor::left,
             {415, middle});
  return row;
}
