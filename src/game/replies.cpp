#include "game/replies.h"

#include "net/reply_table.h"

void addAllReplies(ReplyTable& table) {
  // One line a feature, in alphabetical order.
  static_cast<void>(table);
}
