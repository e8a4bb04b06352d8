/*
 * Builds the input boxes of the account screens, checks what was typed and starts a sign-in. The
 * boxes belong to the screen's layout, and Credentials merely points to them, so it is of use only
 * while that screen lives.
 */
#include "startup/account/form.h"

#include <algorithm>

#include "client/client.h"
#include "client/session/session.h"
#include "core/store/accounts.h"
#include "ui/prompt/prompts.h"
#include "ui/screen/ui_layer.h"
#include "ui/text/edit_box_over.h"

namespace form {

EditBox* addField(UILayer& screen, std::string_view background, std::string_view hintKey) {
  const std::string hint = hintKey.empty() ? "" : word("inputWord.plist", hintKey);
  return addEditBoxOver(screen.node(background), {.background = fieldBackground, .hint = hint, .height = 61});
}

EditBox* addPasswordField(UILayer& screen, std::string_view background, std::string_view hintKey) {
  EditBox* field = addField(screen, background, hintKey);
  field->setMode(EditBox::Mode::password);
  return field;
}

bool passes(std::initializer_list<Check> checks) {
  // The checks were worked out before the call, so each one runs whatever the others say; their
  // order only picks the warning.
  const Check* failed = std::ranges::find(checks, false, &Check::passed);
  if (failed == checks.end()) return true;
  Utility::showWarningWithKey(failed->warning);
  return false;
}

Credentials Credentials::addTo(UILayer& screen) {
  return {addField(screen, "input_namebg", "input_name"), addPasswordField(screen, "input_pswbg", "input_pwd")};
}

Credentials Credentials::addRememberedTo(UILayer& screen) {
  const Credentials fields = addTo(screen);
  const SignedOutAccount& remembered = DataBase::signedOutAccount();
  fields.name->setText(remembered.account);
  fields.password->setText(remembered.password);
  return fields;
}

void Credentials::keepForNextLogin() const { SessionControl::keepRoleLogin(name->text(), password->text()); }

void Credentials::signIn() const {
  if (!complete()) return;
  // The connecting call is given neither name nor password, so both have to be kept before it.
  keepForNextLogin();
  Connection::connectToMasterServer(true);
}

}  // namespace form
