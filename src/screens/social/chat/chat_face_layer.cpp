/*
 * Builds a grid of face pictures, ten to a row with the rows running downwards, and reports the
 * number of the one tapped. The grid's size grows as faces are added, and `resetValidRect` later
 * turns it into the area that takes touches.
 */
#include "screens/social/chat/chat_face_layer.h"

#include <fmt/format.h>

#include "core/files.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "widgets/pieces.h"

namespace {

constexpr int lastFace = 18;
constexpr int facesPerRow = 10;
constexpr float groundScale = 0.9f;

Owned<Node> createFaceItem(std::string_view path) {
  auto ground = piece::image("biaoqing/biaoqing-di.png");
  ground->setScale(groundScale);
  auto cell = make<Node>();
  cell->setSize(ground->boundingBox().size);
  Utility::addChildInCenterPos(cell.get(), std::move(ground));
  Utility::addChildInCenterPos(cell.get(), Sprite::createOrEmpty(path));
  return cell;
}

}  // namespace

bool ChatFaceLayer::init() {
  setSize({});
  for (int face = 1; face <= lastFace; ++face) {
    const std::string path = Utility::getImagePath(fmt::format("biaoqing/{:02}.png", face));
    // The first missing picture ends the grid, so the files must be numbered without a gap.
    if (!Utility::isExistFile(path)) break;
    addFace(face, path);
  }
  return true;
}

void ChatFaceLayer::addFace(int face, std::string_view path) {
  // Face 12 gives column 1 and row 1: the second cell of the second row.
  const int column = (face - 1) % facesPerRow;
  const int row = (face - 1) / facesPerRow;
  auto item = createFaceItem(path);
  item->setTag(face);
  cell_ = item->size();
  Node* cell = piece::put(*this, std::move(item), anchor::centre, {cell_.width * column, -cell_.height * row});
  addTouchRect(cell).setCallFunc([this, face] { onSelectFace_(face); });
  setSize({cell_.width * facesPerRow, cell_.height * (row + 1)});
}

void ChatFaceLayer::resetValidRect() {
  // The origin is the centre of the first cell, so the lower left corner lies half a cell to the
  // left. With two rows of height 40 its y is 20 - 80 = -60.
  setValidRect({toWorld({-cell_.width / 2, cell_.height / 2 - height()}), size()});
}
