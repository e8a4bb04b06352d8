#pragma once

#include "client/chat/chat.h"
#include "net/reply.h"

namespace NetPort {

PublicChat getPublicChatFromObj(const Reply& entry);
PrivateChat getPrivateChatFromObj(const Reply& entry);

}  // namespace NetPort
