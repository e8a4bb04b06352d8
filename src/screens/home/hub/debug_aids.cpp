/*
 * Puts the window's sizes and a "DEBUG" mark on the home screen when the flags ask for them, and
 * ties each cheat button to its request through one table.
 */
#include "screens/home/hub/debug_aids.h"

#include <fmt/format.h>

#include "client/mail/mail_requests.h"
#include "client/player/player_requests.h"
#include "client/session/session.h"
#include "core/screen.h"
#include "core/state/app_flags.h"
#include "platform/engine/scene/director.h"
#include "widgets/pieces.h"

namespace {

struct Cheat {
  std::string_view button;
  // `kind` is passed on as it stands and has a meaning only within its own request: 1 occurs with
  // both `addDiamond` and `sendTestChangeLevel`.
  void (*send)(int kind);
  int kind;
};

void addDiamond(int kind) {
  PlayerRequests::sendTestAddMoney(kind);
  MailRequests::sendSystemGetFeedback();
}

// Lives as long as the program, which lets the tap handlers keep references to its entries.
constexpr Cheat cheats[] = {
    {"btn_adddiamond", addDiamond, 1},
    {"btn_addmoney", PlayerRequests::sendTestAddMoney, 2},
    {"btn_addcoupon", PlayerRequests::sendTestAddMoney, 3},
    {"btn_addexp", PlayerRequests::sendTestAddMoney, 4},
    {"btn_addvip", PlayerRequests::sendTestAddMoney, 5},
    {"btn_subvip", PlayerRequests::sendTestAddMoney, 6},
    {"btn_addlevel", PlayerRequests::sendTestChangeLevel, 1},
    {"btn_sublevel", PlayerRequests::sendTestChangeLevel, 2},
};

// `top` is measured in the window and converted to the home layer's own coordinates.
void showSize(UILayer& home, std::string_view title, Size size, float top) {
  const std::string text = fmt::format("{}:w={:.0f},h={:.0f}", title, size.width, size.height);
  piece::put(home, piece::text(text), anchor::topLeft, home.toLocal({0, top}));
}

}  // namespace

void addDebugAids(UILayer& home) {
  const Size window = Utility::getScreenRect().size;
  if (Utility::isDisplaySizeShown()) {
    showSize(home, "FrameSize", engine::director().frameSize(), window.height);
    // Placed 30 lower to clear the line above: in a window 640 high, the two start at 640 and 610.
    showSize(home, "WinSize", engine::winSize(), window.height - 30);
  }
  if (g_isShowDebug || !g_isHandleHideServer) {
    piece::put(home, piece::text("DEBUG"), anchor::topRight, home.toLocal(window.at(anchor::topRight)));
  }
  // Only the layouts of test servers have these buttons.
  for (const Cheat& cheat : cheats) home.onTap(home.find(cheat.button), [&cheat] { cheat.send(cheat.kind); });
}
