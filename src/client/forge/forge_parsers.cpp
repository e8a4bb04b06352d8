/*
 * Copies the star and price of a disenchanting reply into the forge's state, as the quote for the
 * bench.
 */
#include "client/forge/forge_parsers.h"

#include "client/client.h"
#include "client/forge/forge.h"
#include "core/constants/keys/common.h"

void NetPort::updateDisenchantInfo(const Reply& info) {
  DisenchantInfo& quote = model().forge.disenchantInfo;
  info.update(key::star, quote.star);
  info.update(key::price, quote.price);
}
