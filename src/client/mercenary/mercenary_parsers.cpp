/*
 * Writes the three hired friends' ids from a reply into the model.
 */
#include "client/mercenary/mercenary_parsers.h"

#include "client/client.h"
#include "client/mercenary/mercenary.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/social.h"

void NetPort::updateMercenary(const Reply& info) {
  // Bound by reference; a plain auto would copy the array and the updates would be lost.
  auto& hired = model().mercenary.mercenaryIds;
  info.update(key::id0, hired[0]);
  info.update(key::id1, hired[1]);
  info.update(key::id2, hired[2]);
}
