/*
 * Takes the new name in two boxes and sends it once they agree. Sending does not close the dialog:
 * it stays open until the name event arrives and `eventrefresh` closes it.
 */
#include "widgets/dialogs/change_role_name_layer.h"

#include "client/client.h"
#include "client/player/player.h"
#include "client/session/session_requests.h"
#include "core/constants/events/session.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/text/edit_box_over.h"

bool ChangeRoleNameLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ChangeRoleName))) return false;
  onTap("btn_confirm", &ChangeRoleNameLayer::handleConfirm);
  name_ = addNameBox("input_namebg", "input_role_name");
  again_ = addNameBox("input_pswbg", "input_role_name2");

  // Only the newest dialog waits for the answer.
  EventListener::sharedEventListener().removeEventWithEventType(event::changeName.name, "");
  // Must follow the removal above, which would otherwise take this dialog's own listener off as
  // well.
  listen(event::changeName, &ChangeRoleNameLayer::eventrefresh, {.classType = ""});
  return true;
}

EditBox* ChangeRoleNameLayer::addNameBox(std::string_view ground, std::string_view hintKey) {
  const std::string hint = word("inputWord.plist", hintKey);
  return addEditBoxOver(node(ground),
                        {.background = "npc-choose/input_bg2.png", .hint = hint, .height = 61, .maxCharacters = 12});
}

void ChangeRoleNameLayer::handleConfirm() {
  // Tested before the comparison, since two empty boxes are equal and would pass it. Only the
  // first box's text is sent, as by then both hold the same.
  if (name_->text().empty()) return Utility::showWarningWithKey("role_name_null");
  if (name_->text() != again_->text()) return Utility::showWarningWithKey("role_name_diff");
  SessionRequests::sendAccountChangeName(name_->text());
}

void ChangeRoleNameLayer::eventrefresh() { handleClose(); }
