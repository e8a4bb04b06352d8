#pragma once

#include "ui/screen/ui_layer.h"

/// Shows the status bar's row of the bonuses that are running, in place of the last one. A tap on an icon explains it.
void refreshBuffIcons(UILayer& statusBar);
