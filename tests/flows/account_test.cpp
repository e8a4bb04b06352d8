// The account of a player who is in the game: its forms, its replies and the settings.

#include "client/player/player.h"
#include "client/session/session.h"
#include "core/store/accounts.h"
#include "core/store/flags.h"
#include "platform/engine/audio/audio.h"
#include "startup/account/account_forms.h"
#include "startup/account/account_set_layer.h"
#include "startup/account/login_layers.h"
#include "startup/menu/main_menu_layer.h"
#include "startup/menu/role_row.h"
#include "startup/sign_in/main_login_layer.h"
#include "tests/support/game/first_screens.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Signing in happens in the constructor, so a test body starts with a player already in the game.
class Account : public FirstScreens {
 protected:
  Account() { signIn(); }

  /// Taps, and expects the warning that this leads to.
  void submit(const char* button, const std::string& expected) {
    // The settling in between lets a reply arrive before the warning is compared, and clearing the
    // prompts keeps this warning from being taken for the next one.
    tap(button);
    settle();
    EXPECT_EQ(shownWarning(), expected);
    clearPrompts();
  }

  void choose(const char* button) {
    tap(button);
    settle();
  }
};

TEST_F(Account, IsRegisteredGivenANewPasswordAndSignedOutOfWithoutLeavingAPassword) {
  // Without an account name the settings offer registration, which the next steps need.
  model().player.loginVars.account.clear();
  open(LayerId::AccountSet);
  choose("btn_register");
  // The button has the same name as the one that opened the form, but now it sends the form.
  submit("btn_register", warningWord("account_null"));
  // The quotation mark checks that a name survives being sent, stored and shown without breaking
  // the text around it.
  fillIn("input_namebg", R"(mira"x)");
  submit("btn_register", warningWord("account_pwd_null"));
  fillIn("input_pswbg", "first-secret");
  submit("btn_register", warningWord("account_pwd_error"));
  // The three refusals above came from the form itself, so nothing may have reached the server.
  EXPECT_THAT(server.received("web.register"), IsEmpty());
  fillIn("input_psw2bg", "first-secret");
  submit("btn_register", warningWord("register_succeed"));
  EXPECT_FALSE(shown<AccountRegister>());
  EXPECT_EQ(DataBase::readAccout().accountPassword, "first-secret");

  open(LayerId::AccountSet);
  EXPECT_THAT(textOf("lab_cur_account"), testing::HasSubstr(R"(mira"x)"));
  choose("btn_change_pwd");
  fillIn("input_oldpswbg", "first-secret");
  fillIn("input_pswbg", "second-secret");
  fillIn("input_psw2bg", "second-secret");
  // The form wants the account name although the request checked below carries just the two
  // passwords.
  submit("btn_confirm", warningWord("account_null"));
  fillIn("input_namebg", "mira");
  submit("btn_confirm", warningWord("save_edit"));
  // Both passwords go out in this request, and the stored one changes with the accepted reply.
  EXPECT_EQ(lastRequest("acc.editpwd"), (sfs::Object{{"pwd", "first-secret"}, {"newpwd", "second-secret"}}));
  EXPECT_EQ(DataBase::readAccout().accountPassword, "second-secret");

  tap("btn_logout");
  waitFor<MainLoginLayer>();
  EXPECT_EQ(server.connectionCount(), 0);
  EXPECT_EQ(DataBase::readAccout().account, "");
  // Signing out empties the current account but keeps the password with the signed-out one, ready
  // for the next sign-in.
  EXPECT_EQ(DataBase::signedOutAccount().password, "second-secret");
  // Covers the replaced password as well as the present one, and the role's own secret.
  for (const char* secret : {"first-secret", "second-secret", "role-1001"}) expectNoTraceOf(secret);
}

TEST_F(Account, IsBoundOnceTheServerAcceptsIt) {
  open(LayerId::BindAccount);
  fillIn("input_namebg", "mira");
  fillIn("input_pswbg", "bound-secret");
  // Applies to one reply, so the same form succeeds at the second attempt below without being
  // filled in again.
  server.answerNext("acc.login", {{"ret", 20}});
  submit("btn_login", warningWord("account_pwd_wrong"));
  // A refused attempt must store nothing, or the player would be tied to an account that the
  // server did not accept.
  EXPECT_EQ(DataBase::readAccout().account, "");

  submit("btn_login", warningWord("bindaccount_succeed"));
  EXPECT_FALSE(shown<BindAccount>());
  EXPECT_EQ(DataBase::readAccout().account, "mira");
  expectNoTraceOf("bound-secret");
}

TEST_F(Account, TakesAnAddressOnceAndThenShowsIt) {
  open(LayerId::AccountSet);
  choose("btn_link_mail");
  submit("btn_confirm", warningWord("mail_empty"));
  fillIn("input_namebg", "mira@example.org");
  // Not done through submit(), because a question comes first: the address is sent after
  // confirm(), and the prompts must stay until then.
  tap("btn_confirm");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "mail_confirm", "mira@example.org"));
  confirm();
  settle();
  clearPrompts();

  // With an address bound, the same button shows it in a warning and must not open the form again.
  submit("btn_link_mail", word("warningWord.plist", "account_email_bind", "mira@example.org"));
  EXPECT_FALSE(shown<LinkMailLayer>());
}

TEST_F(Account, OfThePublisherChangesRoleThroughTheGameServer) {
  // Marks the account as the publisher's, whose password and address are not managed here, so both
  // buttons are hidden below.
  DataBase::saveAccoutType(accountType::outside);
  javaSide().signedIn = true;
  open(LayerId::AccountSet);
  EXPECT_FALSE(isShown("btn_change_pwd") || isShown("btn_link_mail"));
  choose("btn_change_account");
  EXPECT_FALSE(shown<AccountSetLayer>());

  // The role being played is not offered for deletion.
  tap("ServerListLayer/btn_del");
  EXPECT_FALSE(shown<AAccountLayer>());
  tap("ServerListLayer/btn_del");
  tap("AAccountLayer/layer_bg");
  waitForLogin();
  // One logout request shows that the change of role went through the game server and was not sent
  // twice.
  EXPECT_THAT(server.received("zone.logout"), SizeIs(1));
}

TEST_F(Account, GetsASecondRoleFromInsideTheGame) {
  open(LayerId::RoleList);
  tap("btn_new");
  waitFor<MainMenuLayer>();
  // The menu was opened from a running game, so its login button carries the word for going back.
  EXPECT_EQ(textOf("lab_login"), word("btnWord.plist", "btn_back"));
  fillIn("input_bg", "Second");
  tap("btn_create");
  waitForLogin();
  // The new role is now the one being played, not merely added to the list.
  EXPECT_EQ(client().getMyStrVar("nickname"), "Second");
}

TEST_F(Account, SwitchesLastUntilTheRecordsAreCleared) {
  // Stores a name and a password, so that the end of the test can tell which of them outlives the
  // clearing.
  Connection::saveAccountInfo("mira", "kept-secret");
  DataBase::saveCompleteTeach();
  open(LayerId::AccountSet);
  tap("btn_background");
  EXPECT_EQ(engine::audio().musicVolume(), 0);
  EXPECT_TRUE(isShown("background_off"));
  EXPECT_FALSE(isShown("sound_off"));
  // Switches are stored negated, so the music just turned off shows up as true.
  EXPECT_THAT(folder.read("base_"), testing::HasSubstr("true"));

  tap("btn_clear");
  confirm();
  waitFor<MainLoginLayer>();
  // The music is back at its starting volume, since its switch was forgotten along with the other
  // records.
  EXPECT_EQ(engine::audio().musicVolume(), 0.5f);
  EXPECT_FALSE(DataBase::readCompleteTeach());
  EXPECT_EQ(client().session.accountInfo.account, "mira");
  // The name stays so that the player can sign in again, but the password has to be typed anew.
  EXPECT_EQ(client().session.accountInfo.accountPassword, "");
}

TEST_F(Account, Refusals) {
  // Rows give a request, the code returned and the key of the expected warning. Codes have meaning
  // just within their request: 7 is a bad address for acc.email but a general error for
  // acc.getemail.
  expectRefusals({{"acc.chname", 15, "role_name_exist"},
                  {"acc.editpwd", 10, "account_pwd_len2"},
                  {"acc.email", 7, "account_email_invalid"},
                  {"acc.getemail", 7, "error0"},
                  {"acc.register", 26, "account_bind"},
                  {"acc.register", 28, "error0"},
                  {"acc.login", 5, "account_bad_session"},
                  {"acc.login91", 21, "account_invalid"},
                  {"acc.loginpp", 3, ""},
                  {"acc.role", 20, "account_pwd_wrong"}});
}

}  // namespace
