/*
 * Decides from a message's kind alone whether a view lists it. A private message has no public
 * part, so a null `asPublic()` is what marks it.
 */
#include "screens/social/chat/chat_channels.h"

#include "client/chat/chat.h"
#include "client/chat/chat_types.h"

bool isListedIn(ViewChannel channel, const ChatMessage& message) {
  const PublicChat* line = message.asPublic();
  switch (channel) {
    case ViewChannel::All: return true;
    case ViewChannel::League: return line && line->type == chatType::league;
    case ViewChannel::Private: return !line;
    case ViewChannel::System: return line && line->type == chatType::system;
  }
  return false;
}
