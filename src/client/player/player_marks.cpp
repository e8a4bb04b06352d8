/*
 * Lets screens clear the first-purchase switch and drop the front level-up notice, which does
 * nothing when none waits.
 */
#include "client/player/player_marks.h"

#include "client/client.h"
#include "client/player/player.h"
#include "client/player/system_buff.h"

void markFirstPurchaseMade() { model().systemBuff.fcharge = false; }

void dropShownLevelUp() {
  auto& waiting = model().player.levelUpRewards;
  if (!waiting.empty()) waiting.erase(waiting.begin());
}
