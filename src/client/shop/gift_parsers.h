#pragma once

#include "client/shop/shop.h"
#include "net/reply.h"

namespace NetPort {

Gift getGiftFromObj(const Reply& gift);
/// Replaces the presents that wait. Fires "homeinfo".
void updateGiftList(const ReplyArray& gifts);

}  // namespace NetPort
