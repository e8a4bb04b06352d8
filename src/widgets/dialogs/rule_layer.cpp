#include "widgets/dialogs/rule_layer.h"

#include "ui/list/list_over.h"
#include "widgets/pieces.h"

bool RuleLayer::init() {
  if (!initLayerWithMapFile("world_mybet_bg.map")) return false;
  onTap("btn_close", &RuleLayer::handleClose);
  setVisible("lab_title", false);
  if (ScrollList* list = addListOver(node("layer_scroll_bg"), {.parent = this})) {
    list->addSubNode(piece::paragraph(text_, list->width()));
  }
  return true;
}
