/*
 * Builds rows whose content runs down from y 0 into negative y. A benefit row begins with the
 * bullet, whose width sets the indent of the words. The words are then laid out and measured, and
 * finishing comes last because the row is as high as the taller of the two. The heading bar is
 * made apart, by tiling one picture.
 */
#include "widgets/text_rows.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/nine_slice.h"
#include "ui/router/preload_list.h"
#include "widgets/pieces.h"

namespace Utility {
namespace {

constexpr Color plainInk{61, 18, 1};

constexpr std::string_view bulletPicture = "iap/vip-11.png", titlePlate = "infolayer/ui4-32x32.png";

/// Answers the bullet's size.
Size addBullet(Layer& row) { return piece::put(row, piece::image(bulletPicture), anchor::left, {0, -15})->size(); }

/// Gives the row its size, and rules it off from `lineX` to its right edge.
void finishRow(Layer& row, Size size, float lineX) {
  row.setSize(size);
  // A row narrower than `lineX` gets a line of length 0 instead of a negative one.
  const float length = std::max(size.width - lineX, 0.f);
  row.addChild(ColorLayer::create({175, 136, 69, 255}, {length, 2}), -1)->setPosition(lineX, -size.height);
}

}  // namespace

void preloadContentBgs(PreloadList& list) { list.addImages({std::string(bulletPicture), std::string(titlePlate)}); }

Owned<Layer> createSkillTitleBg(int width) {
  constexpr std::string_view picture = "infolayer/ui4-6.png";
  auto bar = make<Layer>();
  auto end = piece::image(picture);
  const int step = static_cast<int>(end->width());
  // At least 10 wider than one picture, so the left tile and the mirrored end do not coincide.
  const int length = std::max(width, step + 10);
  bar->setSize({static_cast<float>(length), std::trunc(end->height())});

  // Only whole tiles are laid. With a step of 32 and a width of 100 they start at 0, 32 and 64 and
  // reach 96; the end piece then covers 68 to 100 and closes the gap. A step of 0 would loop
  // forever, hence the check.
  for (int x = 0; step > 0 && x + step <= length; x += step) {
    piece::put(*bar, piece::image(picture), anchor::topLeft, {static_cast<float>(x), 0});
  }
  // `end` served for measuring until here; it is moved away, so the tiles above are made anew.
  piece::put(*bar, std::move(end), anchor::topRight, {bar->width(), 0})->setFlipX(true);
  return bar;
}

Owned<Layer> createMonthCardContentBg(std::string_view text, int width, bool highlighted) {
  auto row = make<Layer>();
  const Size bullet = addBullet(*row);
  const float indent = std::trunc(bullet.width + 5);
  auto words = createWord(text, {width - indent, 0}, engine::TextAlign::left, font::plain, piece::textSize,
                          highlighted ? engine::color::red : plainInk);
  const Label* label = piece::put(*row, std::move(words), anchor::topLeft, {indent + 5, 0});
  finishRow(*row, {static_cast<float>(width), std::max(bullet.height, label->height())}, bullet.width + 5);
  return row;
}

Owned<Layer> createVipContentBg(std::string_view title, std::string_view text, int width, bool highlighted) {
  auto row = make<Layer>();
  const Size bullet = addBullet(*row);
  const int indent = static_cast<int>(bullet.width + 8);
  const Point corner{static_cast<float>(indent), 0};

  // Title and text are one markup, so the text wraps on under the title. #3D1201 is `plainInk`
  // written in hex (61, 18, 1), and the two must change together.
  const std::string markup = fmt::format("#FFFFFF{}    {}{}", title, highlighted ? "#FF0000" : "#3D1201", text);
  // Leaves 10 free at the right: in a row 400 wide with a bullet of 20, the indent is 28 and the
  // words end at 390.
  Layer* words = row->addChild(piece::markup(markup, width - indent - 10));
  words->setPosition(corner);

  // The title is measured through a label of its own, since the markup does not give its size
  // apart from the text.
  const Size titleSize = piece::text(title)->size();
  auto plate = NineSlice::create(getImagePath(titlePlate), {titleSize.width + 18, titleSize.height});
  // Starts at the same corner as the words, but at z -1, so that it lies behind the title.
  piece::put(*row, std::move(plate), anchor::topLeft, corner, -1);
  finishRow(*row, {static_cast<float>(width), std::max(bullet.height, words->height())}, bullet.width + 10);
  return row;
}

}  // namespace Utility
