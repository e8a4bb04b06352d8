/*
 * Shows the reminder and leads on to registering or binding, closing itself either way.
 */
#include "widgets/dialogs/register_alter_layer.h"

#include "core/words.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"

bool RegisterAlterLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::RegisterAlter))) return false;
  onTap("btn_close", &RegisterAlterLayer::handleClose);
  onTap("btn_continue", &RegisterAlterLayer::handleBindAccout);
  onTap("btn_register", &RegisterAlterLayer::handleRegister);
  if (warning_ != 0) setText("lab_content", numberedWord("loginWord.plist", "register_warning", warning_));
  return true;
}

void RegisterAlterLayer::leadOnTo(LayerId next) {
  // The parent is asked for while this dialog is still open, and the next one opens on it before
  // this one closes. Without a parent the dialog just closes.
  if (Node* host = getUILayerParent()) openPopupOn(*host, next, PopupOpenStyle::Dim);
  handleClose();
}
