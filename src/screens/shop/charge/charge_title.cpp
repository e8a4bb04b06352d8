/*
 * Replaces a title label with marked, coloured text: the label is emptied but stays, lending its
 * position and parent to the new node.
 */
#include "screens/shop/charge/charge_title.h"

#include "core/node_geometry.h"
#include "ui/text/color_words.h"

void showFriendTitle(UILayer& screen, std::string_view text) {
  constexpr int size = 25;
  Node* title = screen.node("lab_title");
  screen.setText(title, "");
  auto shown = Utility::createDiffColorWord(text, "Helvetica", size, engine::anchor::centre);
  shown->setPosition(title->position());
  title->parent()->addChild(std::move(shown));
}
