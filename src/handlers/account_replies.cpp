/*
 * Registers how replies to the account commands are handled. Each row ties a command to its
 * handler, its event or the word keys for its failure codes. The handlers copy what the reply
 * carries into the model, then show a message or fire an event. Registration and login share
 * saveAccount and differ in their event and codes.
 */
#include "handlers/account_replies.h"

#include "client/client.h"
#include "client/player/player.h"
#include "client/session/session.h"
#include "core/bridge/middle.h"
#include "core/constants/commands/session.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/session.h"
#include "core/event_bus.h"
#include "core/store/accounts.h"
#include "net/login_replies.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace {

constexpr ReplyRoute::Wording wrongPassword{loginCode::wrongPassword, "account_pwd_wrong"};
constexpr ReplyRoute::Wording invalidAccount{loginCode::invalidAccount, "account_invalid"};
constexpr ReplyRoute::Wording alreadyBound{26, "account_bind"};

void dealAccountChangeName() {
  // Cleared before the event goes out, so a listener that reads the flag finds it already false.
  model().player.loginInfo.needRename = false;
  Utility::showWarningWithKey("change_ok");
  fire(event::changeName);
  Middle::renameEvent();
}

void dealAccountEditPwd(const Reply& reply) {
  const std::string password = reply.text(key::newPwd);
  // The password is kept in two session fields and through DataBase::savePwd. All three change
  // together, so that none still holds the old one.
  model().session.roleLoginPassword = password;
  model().session.accountInfo.accountPassword = password;
  DataBase::savePwd(password);
  Utility::showWarningWithKey("save_edit");
}

void dealAccountBindEmail() { Utility::showWarningWithKey("account_email_bindok"); }

void dealAccountGetEmail(const Reply& reply) {
  const std::string address = reply.text(key::email);
  // An empty address ends here with the bindMail event. Otherwise the address is put into the
  // warning text and no event is fired.
  if (address.empty()) return fire(event::bindMail);
  Utility::showWarning(word("warningWord.plist", "account_email_bind", address));
}

void saveAccount(const Reply& reply) { model().saveAccountInfo(reply.text(key::account), reply.text(key::pwd)); }

void dealAccountGetRoles(const Reply& reply) {
  NetPort::updateRoleList(reply.array(key::roleList));
  fire(event::gameGetRole);
}

}  // namespace

// A code has a meaning only within its command: 7 is a bad name for accChName, an invalid email
// for accEmail and a bad account name for accRegister.
void addAccountReplies(ReplyTable& table) {
  table.add(cmd::accChName, dealAccountChangeName)
      .warns({{7, "role_bad_name"}, {11, "role_name_len"}, {15, "role_name_exist"}, {23, "role_bad_word"}});
  table.add(cmd::accEditPwd, dealAccountEditPwd)
      .warns({{5, "account_bad_pwd"}, {10, "account_pwd_len2"}, wrongPassword});
  table.add(cmd::accEmail, dealAccountBindEmail).warns({{7, "account_email_invalid"}});
  table.add(cmd::accGetEmail, dealAccountGetEmail);
  table.add(cmd::accRegister, saveAccount)
      .fires(event::registerAccount)
      .warns({{5, "account_bad_pwd"},
              {7, "account_bad_name"},
              {9, "account_name_len"},
              {10, "account_pwd_len"},
              {15, "account_name_exist"},
              {23, "account_bad_word"},
              alreadyBound});
  table.add(cmd::accLogin, saveAccount)
      .fires(event::logigAccuont)
      .warns({{5, "account_bad_session"}, wrongPassword, invalidAccount, alreadyBound});
  for (const auto otherStore : {cmd::accLogin91, cmd::accLoginPp}) {
    table.add(otherStore).warns({wrongPassword, invalidAccount}).silent();
  }
  table.add(cmd::accRole, dealAccountGetRoles).warns({wrongPassword, invalidAccount});
}
