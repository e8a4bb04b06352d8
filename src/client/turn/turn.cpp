#include "client/turn/turn.h"

#include "client/client.h"

std::optional<TurnNotice> takeTurnNotice() {
  auto& queue = model().turn.turnNotices;
  if (queue.empty()) return std::nullopt;
  TurnNotice notice = queue.front();
  queue.erase(queue.begin());
  return notice;
}
