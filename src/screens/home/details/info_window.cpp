/*
 * Builds the window that the detail views derive from. A derived class loads the layout through
 * `initWindow`, adds its row of buttons, moves the window to its place and dims what lies behind
 * it last. The preload list names the same pictures ahead of time, so that a tap needn't wait for
 * them.
 */
#include "screens/home/details/info_window.h"

#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "platform/engine/drawable/color_layer.h"
#include "screens/home/details/comparison.h"
#include "screens/home/details/detail_column.h"
#include "ui/prompt/frames.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/attribute_labels.h"
#include "widgets/name_plates.h"
#include "widgets/pieces.h"

bool InfoWindow::initWindow() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::InfoWindow))) return false;
  setCloseOnOutsideTouch(true);
  onTap("btn_close", &InfoWindow::handleClose);
  return true;
}

void InfoWindow::addButtons(std::span<const Button> buttons) {
  constexpr float spacing = 120, aboveBottom = 40;
  // The row is centred on its buttons' middles: in a window 500 wide, three stand at 130, 250 and
  // 370. The count becomes a float before 1 is taken off, so an empty span doesn't wrap round.
  // Heights run down from the top edge, hence the negative y.
  Point place{(width() - spacing * (static_cast<float>(buttons.size()) - 1)) / 2, aboveBottom - height()};
  for (const Button& button : buttons) {
    auto picture = createDetailButton(detailButton::window, button.wordKey, piece::textSize, button.wordFile);
    Node* added = piece::put(*this, std::move(picture), anchor::centre, place);
    nameNode(button.wordKey, added);
    setButton(button.slot, added);
    place.x += spacing;
  }
}

void preloadItemDetails(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::InfoWindow));
  list.addImages({std::string(detailButton::window), std::string(detailButton::evolved),
                  std::string(detailButton::side), std::string(detailButton::buy), std::string(Utility::itemNamePlate),
                  std::string(Utility::itemNamePlateEnd), std::string(Utility::gemSocket),
                  std::string(Utility::openGemSocket), std::string(Utility::panelFrame),
                  std::string(Utility::panelOrnament), std::string(Utility::plainItemFrame), std::string(diamondPrice),
                  std::string(goldPrice)});
  list.addFiles({Utility::findLocalizationFile(std::string(wornPanelTitle), folder::localization)});
}

// The screen's origin is turned into the window's own coordinates here, once. Moving the window
// afterwards would drag the shade along with it.
void InfoWindow::dimBackground() { addChild(ColorLayer::create({0, 0, 0, 128}), -2)->setPosition(toLocal({})); }
