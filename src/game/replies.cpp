#include "game/replies.h"

#include "handlers/auction_replies.h"

void addAllReplies(ReplyTable& table) {
  // One line a feature, in alphabetical order.
  addAuctionReplies(table);
}
