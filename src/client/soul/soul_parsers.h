/*
 * Declares the reader that turns one reply object into a `UserSoul`.
 */
#pragma once

#include "client/soul/soul.h"
#include "net/reply.h"

namespace NetPort {

UserSoul getUserSoulFromObj(const Reply& soul);

}  // namespace NetPort
