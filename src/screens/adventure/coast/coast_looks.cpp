/*
 * Draws the figures, large digits and coloured texts that the coast's screens put into holders of
 * their layouts. The three drawing functions do nothing for a null holder and empty it before
 * adding, so they can be called again to redraw.
 */
#include "screens/adventure/coast/coast_looks.h"

#include "core/item_ids.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/glyph_label.h"
#include "ui/figure/figures.h"
#include "ui/screen/help_button.h"
#include "ui/text/color_words.h"
#include "widgets/pieces.h"

namespace coast {

void openTextHelp(UILayer& screen, std::string_view key) { openRules(screen, coastWord(key)); }

ActionSprite* showCoastFigure(Node* holder, int coatItem, float scale, Point at) {
  if (!holder) return nullptr;
  holder->removeAllChildren();
  return showFigure(holder, CoatFigure{.coatId = itemId::coatLookOf(coatItem)}, {.at = at, .scale = scale});
}

void showOrderNumber(Node* holder, int n) {
  if (!holder) return;
  holder->removeAllChildren();
  constexpr Size digit{40, 40};
  auto number = GlyphLabel::create(std::to_string(n), Utility::getImagePath(digitsPicture), digit, '0');
  piece::put(*holder, std::move(number), anchor::centre, holder->size().centre());
}

void showMarkup(Node* holder, std::string_view text, int size, Point anchor, Point at) {
  if (!holder) return;
  holder->removeAllChildren();
  // The anchor is the text's own point, while `at` is a fraction of the holder: {0.5, 0} in a
  // holder 200 wide puts that point at x 100, on the bottom edge.
  auto shown = Utility::createDiffColorWord(text, "Helvetica", size, anchor);
  shown->setPosition(holder->width() * at.x, holder->height() * at.y);
  holder->addChild(std::move(shown));
}

}  // namespace coast
