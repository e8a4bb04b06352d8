/*
 * Records which wheel is on show and hands out waiting win notices one by one, front first.
 */
#include "client/turn/turn.h"

#include "client/client.h"

void chooseWheel(int type) { model().turn.iType = type; }

std::optional<TurnNotice> takeTurnNotice() {
  auto& queue = model().turn.turnNotices;
  if (queue.empty()) return std::nullopt;
  TurnNotice notice = queue.front();
  queue.erase(queue.begin());
  return notice;
}
