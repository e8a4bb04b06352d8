#include "screens/home/details/info_window.h"

#include "platform/engine/drawable/color_layer.h"
#include "screens/home/details/detail_column.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"

bool InfoWindow::initWindow() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::InfoWindow))) return false;
  setCloseOnOutsideTouch(true);
  onTap("btn_close", &InfoWindow::handleClose);
  return true;
}

void InfoWindow::addButtons(std::span<const Button> buttons) {
  constexpr float spacing = 120, aboveBottom = 40;
  Point place{(width() - spacing * (static_cast<float>(buttons.size()) - 1)) / 2, aboveBottom - height()};
  for (const Button& button : buttons) {
    auto picture = createDetailButton("ui_2window/ui4-button.png", button.wordKey, piece::textSize, button.wordFile);
    Node* added = piece::put(*this, std::move(picture), anchor::centre, place);
    nameNode(button.wordKey, added);
    setButton(button.slot, added);
    place.x += spacing;
  }
}

void InfoWindow::dimBackground() { addChild(ColorLayer::create({0, 0, 0, 128}), -2)->setPosition(toLocal({})); }
