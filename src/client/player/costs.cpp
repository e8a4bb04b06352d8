/*
 * Checks a cost against what the player holds now, and on a shortage shows the prompt that fits.
 * An energy shortage leads to an offer to buy more, priced by how often that was done today. The
 * action that fell short is not retried after a purchase.
 */
#include "client/player/costs.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/global_event.h"
#include "client/client.h"
#include "client/player/player.h"
#include "client/player/player_requests.h"
#include "core/checked.h"
#include "core/config/system.h"
#include "core/config/vip_allowances.h"
#include "core/constants/player_vars.h"
#include "ui/prompt/prompts.h"

// Holding exactly the amount is enough. A false result means the prompt has already been shown, so
// callers need not add one.
bool Utility::isCanSendCmd(CostType type, int amount) {
  switch (type) {
    case CostType::Energy:
      if (amount <= model().getMyIntVar(var::hp)) return true;
      offerEnergy();
      break;
    case CostType::Diamonds:
      if (amount <= model().getMyIntVar(var::diamond)) return true;
      GlobalEvent::handleNotEnougDia();
      break;
    case CostType::Gold:
      if (amount <= model().getMyIntVar(var::gold)) return true;
      showWarningWithKey("no_gold");
      break;
  }
  return false;
}

void Utility::offerEnergy() {
  const int bought = model().player.systemInfo.energyBought;
  if (bought >= DataBase::getVipTimes(VipAllowance::energyPurchases, model().getMyIntVar(var::vip))) {
    showWarningWithKey("no_energy");
    return;
  }
  const std::string text = word("warningWord.plist", "no_energy") + word("confirmWord.plist", "buy_energy");
  showConfirmCallFun(fillMarks(text, getBuyHpPrice(bought), g_sys_iEneryBuy),
                     Callback::unowned(&PlayerRequests::sendSystemBuyHp));
}

int Utility::getBuyHpPrice(int timesBought) {
  // Each entry is the last count in its price band: 0 gives index 0, 1 to 5 give 1, 6 to 20 give
  // 2, and 21 or more give 3.
  constexpr std::array lastOfBand{0, 5, 20};
  return valueAt(g_sys_vPriceBuyEnergy, std::ranges::lower_bound(lastOfBand, timesBought) - lastOfBand.begin());
}
