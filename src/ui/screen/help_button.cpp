/*
 * Passes each page's layer, opening style and single argument on to the router's `openPopupOn`.
 */
#include "ui/screen/help_button.h"

#include <utility>

#include "ui/router/router.h"

void openHelp(Node& screen, HelpType type) { openPopupOn(screen, LayerId::Help, PopupOpenStyle::Plain, type); }

void openRules(Node& screen, std::string text) {
  openPopupOn(screen, LayerId::Rule, PopupOpenStyle::Pop, std::move(text));
}
