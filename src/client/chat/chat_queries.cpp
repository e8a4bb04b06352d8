/*
 * Answers from the front of the list, which is kept oldest first.
 */
#include "client/chat/chat_queries.h"

#include "client/chat/chat.h"
#include "client/client.h"

int Utility::getFirstLocalChatId() {
  const auto& lines = client().chat.publicChats;
  return lines.empty() ? 0 : lines.front().id;
}
