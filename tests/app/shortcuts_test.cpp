/*
 * Runs the shortage prompts of GlobalEvent under different purchase settings and checks both the
 * warning shown and the screen that confirming it opens. The fixture replaces the two possible
 * target routes with empty layers that note their id in opened, so a row is judged by that list.
 * Each row sets both settings itself before it prompts.
 */
#include <functional>
#include <optional>

#include "app/global_event.h"
#include "client/session/session.h"
#include "core/state/app_flags.h"
#include "tests/support/game/game.h"
#include "ui/router/route_table.h"

namespace {

class Shortages : public Game {
 protected:
  Shortages() {
    for (const LayerId id : {LayerId::Charge, LayerId::ExGold}) {
      routeTable().replace(id, [this, id](const RouteArgument&) {
        opened.push_back(id);
        return make<UILayer>();
      });
    }
  }
  // The flag is a global that outlives the fixture, so it is put back for the tests that follow.
  ~Shortages() override { g_isNoCharge = false; }

  std::vector<LayerId> opened;
};

TEST_F(Shortages, OfferTheScreenThatHelpsAndOpenItOnlyOnConfirmation) {
  struct Case {
    std::function<void()> prompt;
    bool noCharge, chargeEnabled;
    std::string_view key;
    // Empty when confirming the warning must open neither screen.
    std::optional<LayerId> opens;
  };
  const Case cases[] = {
      {GlobalEvent::handleNotEnoughMoney, false, true, "no_money", LayerId::Charge},
      {GlobalEvent::handleNotEnoughMoney, true, true, "no_money_no_charge", {}},
      {[] { GlobalEvent::handleNotEnougDia(); }, false, true, "no_dia", LayerId::Charge},
      {[] { GlobalEvent::handleNotEnougDia("no_gold_sys_mer"); }, true, true, "no_dia_no_charge", {}},
      {[] { GlobalEvent::handleNotEnoughGold(); }, false, true, "no_gold2", LayerId::ExGold},
      // The switch is for real money only; gold goes by whether purchases are allowed.
      {[] { GlobalEvent::handleNotEnoughGold("no_gold_sys_mer"); }, true, true, "no_gold_sys_mer", LayerId::ExGold},
      {[] { GlobalEvent::handleNotEnoughGold("no_gold_sys_mer"); }, false, false, "no_gold", {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.key);
    g_isNoCharge = row.noCharge;
    model().session.chargeEnabled = row.chargeEnabled;
    row.prompt();
    EXPECT_EQ(shownWarning(), word("warningWord.plist", row.key));
    // Checked before the confirmation, since a prompt that opened its screen at once would
    // otherwise pass too.
    EXPECT_TRUE(opened.empty());
    confirm();
    frames(2);
    EXPECT_EQ(opened, row.opens ? std::vector{*row.opens} : std::vector<LayerId>{});
    // The list and the prompts are emptied so that a row cannot pass on what the previous one
    // left.
    opened.clear();
    clearPrompts();
  }
}

}  // namespace
