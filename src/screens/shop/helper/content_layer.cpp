/*
 * Lists the texts it was opened with in one scrolling column, questions and answers by turns.
 */
#include "screens/shop/helper/content_layer.h"

#include "client/tutorial/tutorial_openers.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"

bool ContentLayer::init() {
  constexpr int oneLine = 0, answerMargin = 10;
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Content))) return false;
  onTap("btn_close", &ContentLayer::handleClose);
  setVisible("title", false);

  ScrollList* list = addListOver(node("content_bg"));
  const int answerWidth = static_cast<int>(list->width()) - answerMargin;
  // Even places hold questions, which get width 0, and odd places answers, which get the list's
  // width less 10: 290 in a list 300 wide.
  for (std::size_t i = 0; i < texts_.size(); ++i) {
    list->addSubNode(piece::markup(texts_[i], i % 2 == 0 ? oneLine : answerWidth));
  }
  Utility::checkTeach(*this);
  return true;
}
