/*
 * Swaps whatever a scroll list holds for one text node, so repeated calls replace the text instead
 * of piling up.
 */
#include "startup/scrolling_text.h"

#include "core/node_builders.h"

void showScrollingText(ScrollList* list, std::string_view text, Color color, std::string_view fontName) {
  constexpr int textSize = 20;
  if (!list) return;
  list->removeAllSubNode(true);
  list->addSubNode(Utility::createWord(text, {list->width(), 0}, engine::TextAlign::left, fontName, textSize, color));
}
