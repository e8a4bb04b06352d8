#pragma once

#include <string>
#include <vector>

#include "client/chat/chat.h"
#include "net/reply.h"

namespace NetPort {

PublicChat getPublicChatFromObj(const Reply& entry);
PrivateChat getPrivateChatFromObj(const Reply& entry);
/// The word files that reading a line takes words from, for a caller that is about to hear many lines.
std::vector<std::string> chatLineWordFiles();

}  // namespace NetPort
