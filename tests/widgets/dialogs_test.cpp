/*
 * Plays the rename, account reminder and rule dialogs as a signed-in player would, from opening
 * them through typed text to the request or the next screen. Dialogs are opened through the router
 * by LayerId, whose extra argument chooses or supplies the text shown.
 */
#include "client/player/player.h"
#include "core/constants/events/session.h"
#include "core/state/app_flags.h"
#include "tests/support/game/game.h"
#include "ui/router/route_table.h"
#include "widgets/dialogs/change_role_name_layer.h"
#include "widgets/dialogs/register_alter_layer.h"
#include "widgets/dialogs/rule_layer.h"

namespace {

class Dialogs : public SignedIn {
 protected:
  void fill(const char* box, std::string_view text) {
    tap(box);
    type(text);
    type("\n");
  }
  std::string confirmAndReadWarning() {
    tap("btn_confirm");
    // The warning is copied before the prompts are cleared, and they are cleared so that the next
    // confirm can't read an old one.
    const std::string warning = shownWarning();
    clearPrompts();
    return warning;
  }
};

TEST_F(Dialogs, ANewNameIsSentOnceItWasTypedTwiceAndTheDialogClosesWhenItIsAccepted) {
  model().player.loginInfo.needRename = true;
  open(LayerId::ChangeRoleName);
  EXPECT_EQ(confirmAndReadWarning(), word("warningWord.plist", "role_name_null"));
  // Only the first box is filled here, so the two names differ and nothing may reach the server.
  fill("input_namebg", "Aldric the Great");
  EXPECT_EQ(confirmAndReadWarning(), word("warningWord.plist", "role_name_diff"));
  EXPECT_TRUE(server.received("acc.chname").empty());

  // The first box kept just 12 of the 16 characters typed into it, "Aldric the G", which is why
  // this shorter name matches it.
  fill("input_pswbg", "Aldric the G");
  tap("btn_confirm");
  settle();
  EXPECT_EQ(lastRequest("acc.chname").getOr("name", std::string()), "Aldric the G");
  EXPECT_FALSE(shown<ChangeRoleNameLayer>());
  EXPECT_FALSE(client().player.loginInfo.needRename);
}

TEST_F(Dialogs, OfTwoRenameDialogsOnlyTheNewerClosesWhenTheNameIsAccepted) {
  const auto dialogs = [] { return sandbox::allShown<ChangeRoleNameLayer>(nullptr).size(); };
  open(LayerId::ChangeRoleName);
  open(LayerId::ChangeRoleName);
  ASSERT_EQ(dialogs(), 2);
  // The first event closes one dialog and the second none: the older dialog must not answer for a
  // name that it did not send.
  for (int answer = 0; answer < 2; ++answer) {
    fire(event::changeName);
    frames(2);
    EXPECT_EQ(dialogs(), 1) << answer;
  }
}

TEST_F(Dialogs, TheReminderShowsTheTextAskedForAndLeadsOnToTheAccountScreens) {
  // The account route is pointed at a plain rule screen, so that arriving there can be recognised
  // by its type.
  routeTable().replace(LayerId::BindAccount,
                       [](const RouteArgument&) { return createScreen<RuleLayer>("No biting."); });
  open(LayerId::RegisterAlter, 0);
  EXPECT_EQ(textOf("lab_content"), word("loginWord.plist", "reminder_text"));
  tap("btn_close");

  // The argument picks the text: 0 shows the reminder and 2 the register warning.
  open(LayerId::RegisterAlter, 2);
  EXPECT_EQ(textOf("lab_content"), word("loginWord.plist", "register_warning2"));
  tap("btn_continue");
  EXPECT_TRUE(waitFor<RuleLayer>());
  EXPECT_FALSE(shown<RegisterAlterLayer>());
}

TEST_F(Dialogs, TheRulesAreWhatTheOpenerHandsOver) {
  open(LayerId::Rule, "No biting.");
  EXPECT_THAT(texts(), testing::ElementsAre("No biting."));
}

}  // namespace
