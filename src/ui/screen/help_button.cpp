#include "ui/screen/help_button.h"

#include "ui/router/router.h"

void openHelp(Node& screen, HelpType type) { openPopupOn(screen, LayerId::Help, PopupOpenStyle::Plain, type); }
