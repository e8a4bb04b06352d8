/*
 * Empties the bag's disenchanting positions and drops the quote that belonged to them.
 */
#include "client/forge/forge.h"

#include "client/bag/bag.h"
#include "client/client.h"

void ForgeState::finishDisenchant() {
  removeItemVector(model().bag.bagItems, position::firstDisenchant, position::lastDisenchant);
  disenchantInfo = {};
}
