// The trial tower's attempts: a day's purchases stop at what the player's VIP level allows ("addlimit" of the
// configuration's tower), as the screen counts them.

#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

constexpr int limitReached = 8;

}  // namespace

void addTowerHooks(Hooks& hooks) {
  hooks["tower.addtimes"] = [](Exchange& exchange) {
    // Answers that keep no count of the day's purchases are not the game's, and are left as they are.
    const sfs::Value* bought = exchange.role.kept.find("towerBought");
    if (bought && bought->getOr(0) >= exchange.expand("@towerPurchasesAllowed").getOr(0)) exchange.refuse(limitReached);
  };
}

}  // namespace sandbox
