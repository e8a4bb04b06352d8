/*
 * Shows the given text as one paragraph in a scrolling list.
 */
#include "widgets/dialogs/rule_layer.h"

#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"

bool RuleLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Rule))) return false;
  onTap("btn_close", &RuleLayer::handleClose);
  setVisible("lab_title", false);
  // Without a list the dialog still opens, only with no text.
  if (ScrollList* list = addListOver(node("layer_scroll_bg"), {.parent = this})) {
    list->addSubNode(piece::paragraph(text_, list->width()));
  }
  return true;
}
