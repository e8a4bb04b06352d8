/*
 * Builds the panels, strips and buttons of dialogs from pictures: a nine-slice stretched to size,
 * the same with a dark fill and an ornament, or a parchment laid out of tiles. For the parchment,
 * `cutIntoBands` splits height and width separately, and each crossing of a row and a column
 * becomes one sprite whose picture `parchmentTile` picks.
 */
#include "ui/prompt/frames.h"

#include <algorithm>

#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/nine_slice.h"
#include "platform/engine/drawable/sprite.h"

namespace Utility {
namespace {

constexpr int panelFillTag = 2233;
constexpr float panelBorder = 16;

/// One row or column of tiles.
struct Band {
  enum Place { First, Middle, Last };
  Place place;
  float start;
  float length;
};

/// A whole tile at either end, and between them as many as fit, the last one cut.
std::vector<Band> cutIntoBands(float length, float tile) {
  // With length 100 and tile 30, the middle bands are 30 to 60 and 60 to 70, and the ends start at
  // 0 and 70. Below two tiles there is no middle and the ends overlap: length 50 puts them at 0
  // and 20. The tile must be above 0, or the loop would not advance.
  std::vector<Band> bands;
  const float end = length - tile;
  for (float start = tile; start < end; start += tile)
    bands.push_back({Band::Middle, start, std::min(tile, end - start)});
  bands.push_back({Band::First, 0, tile});
  bands.push_back({Band::Last, end, tile});
  return bands;
}

/// By row, bottom band first: the corner or side, and the middle.
constexpr std::string_view parchmentTiles[][2] = {{"ui_2window/2ui-1.png", "ui_2window/2ui-2.png"},
                                                  {"ui_2window/2ui-5.png", "ui_2window/2ui-6.png"},
                                                  {"ui_2window/2ui-3.png", "ui_2window/2ui-4.png"}};
constexpr std::string_view bannerStrip = "ui_2window/chengjiu.png", notifyButton = "npc-choose/big-button2.png",
                           notifyButtonShadow = "npc-choose/black2.png";

/// The right side is the left one mirrored.
std::string_view parchmentTile(const Band& column, const Band& row) {
  const bool side = column.place != Band::Middle;
  // Rows count upwards from the bottom, so the last one is the top edge and takes entry 0, while
  // the first takes entry 2.
  const int band = row.place == Band::Last ? 0 : row.place == Band::First ? 2 : 1;
  return parchmentTiles[band][side ? 0 : 1];
}

}  // namespace

Owned<Layer> createStretchedBg(std::string_view picture, Size size) {
  auto layer = make<Layer>();
  layer->setSize(size);
  layer->addChild(NineSlice::create(getImagePath(picture), size))->setAnchor(anchor::bottomLeft);
  return layer;
}

Owned<Layer> createBg(Size size, bool withTitle) {
  auto panel = createStretchedBg(panelFrame, size);
  // The fill leaves the border free on all sides: a 200 by 100 panel gets a 168 by 68 fill at (16,
  // 16).
  const Size inside{size.width - 2 * panelBorder, size.height - 2 * panelBorder};
  panel->addChild(ColorLayer::create({0, 0, 0, 255}, inside), 0, panelFillTag)->setPosition(panelBorder, panelBorder);
  if (withTitle) {
    auto ornament = Sprite::createOrEmpty(getImagePath(panelOrnament));
    ornament->setAnchor(anchor::bottom);
    addChildByAnchorPos(panel.get(), std::move(ornament), anchor::top, {0, -1});
  }
  return panel;
}

Owned<Layer> createNotifyBgLayer(Size size) {
  auto box = make<Layer>();
  box->setSize(size);
  // One corner tile sets the grid for all six pictures. Without a usable tile the box stays empty
  // but keeps its size, and `cutIntoBands` is not called with a zero tile.
  const Size tile = Sprite::createOrEmpty(getImagePath(parchmentTiles[0][0]))->size();
  if (tile.width < 1 || tile.height < 1) return box;

  for (const Band& row : cutIntoBands(size.height, tile.height)) {
    for (const Band& column : cutIntoBands(size.width, tile.width)) {
      Sprite* piece =
          box->addChild(Sprite::create(getImagePath(parchmentTile(column, row)), {{}, {column.length, row.length}}));
      if (!piece) continue;
      piece->setAnchor(anchor::bottomLeft);
      piece->setPosition(column.start, row.start);
      piece->setFlipX(column.place == Band::Last);
    }
  }
  return box;
}

Owned<Layer> createNotifyInfoBgLayer(Size size) { return createStretchedBg(bannerStrip, size); }

std::vector<std::string> notifyPictures() {
  std::vector<std::string> pictures{std::string(bannerStrip), std::string(notifyButton),
                                    std::string(notifyButtonShadow)};
  for (const auto& row : parchmentTiles) pictures.insert(pictures.end(), std::begin(row), std::end(row));
  return pictures;
}

Owned<Node> createNotifyButton(std::string_view text, std::string_view font, int size) {
  auto button = createButton(getImagePath(notifyButton), text, font, size, {38, 31, 23});
  // Without its picture the button is plain text, returned at full scale and without a shadow.
  if (!button) return createButton(text, font, size);
  button->setScale(0.6f);

  auto shadow = Sprite::createOrEmpty(getImagePath(notifyButtonShadow));
  shadow->setScale(0.8f);
  shadow->setZ(-1);
  addChildInCenterPos(button.get(), std::move(shadow));
  return button;
}

}  // namespace Utility
