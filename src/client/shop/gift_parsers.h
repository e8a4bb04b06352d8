#pragma once

#include "client/shop/shop.h"
#include "net/reply.h"

namespace NetPort {

Gift getGiftFromObj(const Reply& gift);
/// Replaces the presents that wait. The caller fires "homeinfo", once for the reply.
void updateGiftList(const ReplyArray& gifts);

}  // namespace NetPort
